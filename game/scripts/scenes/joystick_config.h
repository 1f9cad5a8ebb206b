#pragma once
// The joystick layout screen: the two on-screen sticks with three sliders for their distance
// from the bottom, their distance from the sides and their size, which both sticks always share.
// Test lets the player try them against two rings whose ticks turn where each stick is pushed;
// Edit returns to the sliders. Save writes the layout to "joysticks.json"; Defaults puts the
// default layout back; Cancel and back leave without writing. It has no focus manager: the
// sticks matter only to a player without a controller.
#include <memory>

#include "scripts/components/circle.h"
#include "scripts/components/composite.h"
#include "scripts/controls/button.h"
#include "scripts/controls/joystick.h"
#include "scripts/controls/slider.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// Between a slider's position (0 to 100) and the layout's values, for the screen's shorter side S.
struct JoystickSliderScale {
    double S = 0;
    double bottomDistance(double position) const { return position / 100 * S; }
    double sideDistance(double position) const { return position / 100 * S / 2; }
    double radius(double position) const;
    double bottomPosition(double distance) const { return distance / S * 100; }
    double sidePosition(double distance) const { return distance / (S / 2) * 100; }
    double radiusPosition(double radius) const;
};

class JoystickConfigScene : public MenuScene {
public:
    JoystickConfigScene();
    ~JoystickConfigScene() override;

    controls::JoystickControl& moveStick() const { return *move_; }
    controls::JoystickControl& aimStick() const { return *aim_; }
    const controls::SliderPtr& bottomSlider() const { return bottom_; }
    const controls::SliderPtr& sidesSlider() const { return sides_; }
    const controls::SliderPtr& sizeSlider() const { return size_; }
    const controls::ButtonPtr& saveButton() const { return save_; }
    const controls::ButtonPtr& defaultsButton() const { return defaults_; }
    const controls::ButtonPtr& cancelButton() const { return cancel_; }
    const controls::ButtonPtr& testButton() const { return test_; }
    const controls::ButtonPtr& editButton() const { return edit_; }
    // The ticks' groups, turned to where each stick points.
    const std::shared_ptr<components::Composite>& moveTick() const { return moveRing_.tick; }
    const std::shared_ptr<components::Composite>& aimTick() const { return aimRing_.tick; }
    bool testing() const { return testing_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::optional<SceneCommon::BackAction> backAction() override;

    struct Ring {
        std::shared_ptr<components::Circle> ring;
        std::shared_ptr<components::Composite> tick;
    };
    Ring testRing(const components::ComponentPtr& layout, double radius, const char* name);
    controls::SliderPtr slider(const components::ComponentPtr& layout, const char* captionId, double top, double position,
                               std::function<void(double position)> apply);
    void toggleTest();
    void loadDefaults();

    JoystickSliderScale scale_;
    std::unique_ptr<controls::JoystickControl> move_, aim_;
    controls::SliderPtr bottom_, sides_, size_;
    std::vector<components::ComponentPtr> sliderGroups_;
    controls::ButtonPtr save_, defaults_, cancel_, test_, edit_;
    Ring moveRing_, aimRing_;
    bool testing_ = false;
};

}  // namespace scenes
