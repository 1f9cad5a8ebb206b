#pragma once
// A stand-in for the menu screens that are not built yet (options, statistics): it says so, and
// its Back button and the back key return where the screen's own would (the title unless told).
// Each of those screens' names is registered to it until the real screen replaces it.
#include <string>

#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

class ComingSoonScene : public MenuScene {
public:
    // `heading` names the screen that will be here.
    explicit ComingSoonScene(std::string heading, std::string backTo = "scripts.scenes.title")
        : heading_(std::move(heading)), backTo_(std::move(backTo)) {}

    const controls::ButtonPtr& backButton() const { return back_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {back_}; }
    std::optional<SceneCommon::BackAction> backAction() override;

    std::string heading_;
    std::string backTo_;
    controls::ButtonPtr back_;
};

}  // namespace scenes
