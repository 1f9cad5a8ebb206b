#pragma once
// The title screen, the hub of the menus: the splash's three pictures at rest, a row of three
// buttons (play, options, statistics) and the version in the bottom right corner. It has no back
// handler of its own: the program-wide one leaves the back key to the system here, and the
// controller's B button does nothing.
#include <string>
#include <string_view>

#include "platform/runtime/system_info.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/common.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// Defined with the other scenes every overlay leads to.
using SceneCommon::TITLE_SCENE;
inline constexpr const char* GAME_TYPE_SCENE = "scripts.scenes.game_type";
inline constexpr const char* OPTIONS_SCENE = "scripts.scenes.options";
inline constexpr const char* STATS_SCENE = "scripts.scenes.stats";

// "v" and the app version ("0.0.0" when there is none), with " (dev)" in developer builds.
std::string versionText(std::string_view appVersion, bool developerBuild);

class TitleScene : public MenuScene {
public:
    explicit TitleScene(const platform::SystemInfo& system) : system_(system) {}

    const controls::ButtonPtr& playButton() const { return play_; }
    const controls::ButtonPtr& optionsButton() const { return options_; }
    const controls::ButtonPtr& statsButton() const { return stats_; }
    const std::shared_ptr<components::Text>& version() const { return version_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {play_, options_, stats_}; }

    const platform::SystemInfo& system_;
    controls::ButtonPtr play_, options_, stats_;
    std::shared_ptr<components::Text> version_;
};

}  // namespace scenes
