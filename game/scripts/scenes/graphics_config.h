#pragma once
// The graphics settings screen: the quality level 0 to 3 on a slider that rests only on 0, 33,
// 66 and 100. Save sets the level (for images loaded from then on); Cancel and back keep it.
#include "scripts/controls/button.h"
#include "scripts/controls/slider.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// Where the slider rests for a value it was moved to: the nearest of 0, 33, 66 and 100.
double snapGraphicsSlider(double value);
// The level of a resting place, and the resting place of a level.
int graphicsLevelAt(double value);
double graphicsSliderAt(int level);

class GraphicsConfigScene : public MenuScene {
public:
    const controls::SliderPtr& qualitySlider() const { return quality_; }
    const controls::ButtonPtr& saveButton() const { return save_; }
    const controls::ButtonPtr& cancelButton() const { return cancel_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {save_, quality_, cancel_}; }
    std::optional<SceneCommon::BackAction> backAction() override;

    controls::SliderPtr quality_;
    controls::ButtonPtr save_, cancel_;
};

}  // namespace scenes
