#pragma once
// The control options screen: lock-on and, except on OUYA, the aiming stick and firing with it,
// each a check box in a scrolling list under the heading. Save stores every shown option as its
// check box stands; Cancel and back store nothing. All three return to the options screen.
#include <vector>

#include "scripts/controls/button.h"
#include "scripts/controls/switch.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

class GameplayConfigScene : public MenuScene {
public:
    // Lock-on, then the two stick options when shown.
    const std::vector<controls::SwitchPtr>& checks() const { return checks_; }
    const controls::ButtonPtr& saveButton() const { return save_; }
    const controls::ButtonPtr& cancelButton() const { return cancel_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override;
    std::optional<SceneCommon::BackAction> backAction() override;
    void save();

    std::vector<controls::SwitchPtr> checks_;
    std::vector<std::string_view> keys_;
    controls::ButtonPtr save_, cancel_;
};

}  // namespace scenes
