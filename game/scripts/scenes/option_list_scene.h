#pragma once
// What the control options and the debug options share: a scrolling list of yes-or-no options
// under a heading that scrolls with it, and Save and Cancel on a row beneath. The focus moves
// through the check boxes in list order, then Save, then Cancel.
#include <string>
#include <vector>

#include "scripts/controls/button.h"
#include "scripts/controls/switch.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

class OptionListScene : public MenuScene {
public:
    // In list order.
    const std::vector<controls::SwitchPtr>& checks() const { return checks_; }
    const controls::ButtonPtr& saveButton() const { return save_; }
    const controls::ButtonPtr& cancelButton() const { return cancel_; }

protected:
    struct Option {
        std::string nameId, descriptionId;
        bool selected = false;
    };
    struct ListParams {
        std::string heading;
        std::vector<Option> options;
        std::function<void()> onSave, onCancel;
        bool cancelIsBack = false;
    };
    void buildOptionList(const components::ComponentPtr& layout, ListParams params);

private:
    std::vector<controls::FocusablePtr> focusables() final;

    std::vector<controls::SwitchPtr> checks_;
    controls::ButtonPtr save_, cancel_;
};

}  // namespace scenes
