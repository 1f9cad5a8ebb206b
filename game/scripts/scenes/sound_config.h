#pragma once
// The sound settings screen: the sound-effect and music volumes on two sliders. Releasing the
// effect slider plays an oink at the new volume; moving the music slider sets the music's volume
// at once. Save keeps and stores both; Cancel and back set the music back to the stored volume.
#include "scripts/controls/button.h"
#include "scripts/controls/slider.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

class SoundConfigScene : public MenuScene {
public:
    const controls::SliderPtr& effectsSlider() const { return effects_; }
    const controls::SliderPtr& musicSlider() const { return music_; }
    const controls::ButtonPtr& saveButton() const { return save_; }
    const controls::ButtonPtr& cancelButton() const { return cancel_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {save_, effects_, music_, cancel_}; }
    std::optional<SceneCommon::BackAction> backAction() override;
    void save();

    controls::SliderPtr effects_, music_;
    controls::ButtonPtr save_, cancel_;
};

}  // namespace scenes
