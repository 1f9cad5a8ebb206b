#pragma once
// The options screen: a list of buttons to the control, joystick layout (only while no game
// controller is connected), sound and graphics settings, the debug options of developer builds,
// the credits, and Back to the title. It stores nothing itself.
#include <vector>

#include "scripts/controls/button.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

inline constexpr const char* GAMEPLAY_CONFIG_SCENE = "scripts.scenes.gameplay_config";
inline constexpr const char* JOYSTICK_CONFIG_SCENE = "scripts.scenes.joystick_config";
inline constexpr const char* SOUND_CONFIG_SCENE = "scripts.scenes.sound_config";
inline constexpr const char* GRAPHICS_CONFIG_SCENE = "scripts.scenes.graphics_config";
inline constexpr const char* DEBUG_OPTIONS_SCENE = "scripts.scenes.debug_options";
inline constexpr const char* CREDITS_SCENE = "scripts.scenes.credits";

class OptionsScene : public MenuScene {
public:
    // Top to bottom, which is also the focus order.
    const std::vector<controls::ButtonPtr>& buttons() const { return buttons_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {buttons_.begin(), buttons_.end()}; }
    std::optional<SceneCommon::BackAction> backAction() override;

    std::vector<controls::ButtonPtr> buttons_;
};

}  // namespace scenes
