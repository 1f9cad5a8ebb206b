#pragma once
// The on-screen stick: a translucent ring with a knob that follows the finger and reports the
// direction from the ring's centre to the knob, in (-180, 180] degrees (0 right, 90 down). Its
// layout comes from "joysticks.json", shared by the left and the right stick; an editable stick
// (the joystick settings screen) also shows an outline and a caption while editing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/touch_event.h"
#include "scripts/components/component_api.h"
#include "scripts/controls/joystick_config.h"

namespace components {
class Circle;
class Composite;
class Image;
class Rectangle;
class Text;
}  // namespace components

namespace controls {

// Two releases less than this many milliseconds apart make a double tap.
inline constexpr double DOUBLE_TAP_TIME = 250;
inline constexpr double INNER_RADIUS_DIVISOR = 2.5;
inline constexpr double MIN_RADIUS = 36;
inline constexpr double MAX_RADIUS = 136;

inline constexpr const char* JOYSTICK_OUTER_IMAGE = "images/controls/joystick/outer.png";
inline constexpr const char* JOYSTICK_INNER_IMAGE = "images/controls/joystick/inner.png";

struct JoystickParams {
    std::optional<std::string> hAlign;  // "right" puts the stick on the right; anything else on the left
    components::ComponentPtr parent;
    std::optional<std::string> caption;
    bool editable = false;
    bool editing = false;  // start editing; needs `editable`
    std::function<void(double angle)> onRotation;
    std::function<void()> onTouchDown, onTouchUp, onTap, onRelease, onDoubleTap;
    // The end of every touch the stick held, ended or cancelled, after the other listeners: lets
    // the owner settle what other objects started for that touch.
    std::function<void(const platform::TouchEvent&)> onTouchFinished;
};

class JoystickControl {
public:
    explicit JoystickControl(JoystickParams params);
    ~JoystickControl();
    JoystickControl(const JoystickControl&) = delete;
    JoystickControl& operator=(const JoystickControl&) = delete;

    // Asserts for a stick made without `editable`. Touches keep working in both modes.
    void edit(bool editing);
    bool isEditing() const { return editing_; }
    // A hidden stick takes no touches.
    void show();
    void hide();
    bool isVisible() const;
    // Places the stick again from its config and the current screen edges.
    void reposition();
    // Takes every display part off the display; nothing reacts afterwards.
    void remove();
    // Replaces "joysticks.json" with this stick's whole config.
    void save() const;
    // The defaults (not saved), then their radius, then placed again.
    void loadDefaultConfig();

    // No bounds; each places the stick again.
    void setBottomDistance(double distance);
    void setHorizontalDistance(double distance);
    double getBottomDistance() const { return config_.bottomDistance; }
    double getHorizontalDistance() const { return config_.horizontalDistance; }
    // Ignored outside [MIN_RADIUS, MAX_RADIUS]; else resizes the ring, knob and touch area.
    void setRadius(double radius);
    double getRadius() const { return config_.radius; }
    double getInnerRadius() const { return config_.radius / INNER_RADIUS_DIVISOR; }
    const JoystickConfig& config() const { return config_; }

    // The centre, in the parent's coordinates.
    double getX() const;
    double getY() const;
    // The knob's offset from the centre.
    platform::Point knobPosition() const;
    void toFront();
    void setParent(const components::ComponentPtr& parent, const components::InsertParams* insertParams = nullptr);
    // The stick's outermost part, for tests and layouts.
    const std::shared_ptr<components::Composite>& view() const { return view_; }

private:
    bool handleTouch(const platform::TouchEvent& event);
    void moveKnobTo(const platform::TouchEvent& event);
    void finishTouch(const platform::TouchEvent& event);
    void resize();

    JoystickParams params_;
    JoystickConfig config_;
    bool editing_ = false;
    // The touch whose focus the stick holds while a finger is on it.
    std::optional<int> heldTouch_;
    double lastTouchTime_ = 0;
    std::shared_ptr<components::Composite> view_;
    std::shared_ptr<components::Image> ring_, knob_;
    std::shared_ptr<components::Circle> touchCircle_;
    // Editable sticks only.
    std::shared_ptr<components::Composite> editView_;
    std::shared_ptr<components::Rectangle> squareOutline_;
    std::shared_ptr<components::Circle> circleOutline_;
    std::shared_ptr<components::Text> captionText_;
};

}  // namespace controls
