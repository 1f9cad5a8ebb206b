#pragma once
// A stand-in for the menu screens that are not built yet (game type, options, statistics, the
// choosers a level leads back to): it says so, and its Back button and the back key return to the
// title. Each of those screens' names is registered to it until the real screen replaces it.
#include <string>

#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

class ComingSoonScene : public MenuScene {
public:
    // `heading` names the screen that will be here.
    explicit ComingSoonScene(std::string heading) : heading_(std::move(heading)) {}

    const controls::ButtonPtr& backButton() const { return back_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {back_}; }
    std::optional<SceneCommon::BackAction> backAction() override;

    std::string heading_;
    controls::ButtonPtr back_;
};

}  // namespace scenes
