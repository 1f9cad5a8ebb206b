#pragma once
// The control options screen: lock-on and, except on OUYA, the aiming stick and firing with it,
// each a check box in a scrolling list under the heading. Save stores every shown option as its
// check box stands; Cancel and back store nothing. All three return to the options screen.
#include <string_view>
#include <vector>

#include "scripts/scenes/option_list_scene.h"

namespace scenes {

class GameplayConfigScene : public OptionListScene {
private:
    void build(const components::ComponentPtr& layout) override;
    std::optional<SceneCommon::BackAction> backAction() override;
    void save();

    // The setting of each check box.
    std::vector<std::string_view> keys_;
};

}  // namespace scenes
