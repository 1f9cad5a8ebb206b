/*
 * Builds a list screen from a heading and a set of options, and hands its controls to the frame's
 * focus manager. The build step stores the check boxes and the two buttons, which the focus step
 * later reads, so it has to run first.
 */
#include "scripts/scenes/option_list_scene.h"

#include "scripts/scenes/option_parts.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
// The strip under the list: a button's 25 with 5 above and below.
constexpr double BUTTON_STRIP = 35;
constexpr double BUTTON_GAP = 5;
}  // namespace

void OptionListScene::buildOptionList(const components::ComponentPtr& layout, ListParams params) {
    namespace Screen = utils::Screen;
    // With a height of 320 the list takes 285 and the buttons start 290 below the top.
    const double listHeight = Screen::height() - BUTTON_STRIP;
    auto list = parts::scrollingList(layout, Screen::top(), listHeight);
    parts::headingBand(list, params.heading);
    // Keeps boxes of an earlier build out of the focus order.
    checks_.clear();
    for (const Option& option : params.options)
        checks_.push_back(parts::optionBlock(list, option.nameId, option.descriptionId, option.selected).check);
    const parts::SaveCancelRow row = parts::saveCancelRow(layout, Screen::top() + listHeight + BUTTON_GAP, std::move(params.onSave),
                                                          std::move(params.onCancel), params.cancelIsBack);
    save_ = row.save;
    cancel_ = row.cancel;
}

std::vector<controls::FocusablePtr> OptionListScene::focusables() {
    std::vector<controls::FocusablePtr> ring(checks_.begin(), checks_.end());
    ring.push_back(save_);
    ring.push_back(cancel_);
    return ring;
}

}  // namespace scenes
