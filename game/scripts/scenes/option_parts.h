#pragma once
// What the options, settings, statistics, joystick and debug screens draw alike: the heading
// band, the block of a yes-or-no option with its check box, a slider under its caption, and the
// Save and Cancel pair on one row.
#include <memory>
#include <string>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/scroll_layout.h"
#include "scripts/controls/button.h"
#include "scripts/controls/slider.h"
#include "scripts/controls/switch.h"

namespace scenes::parts {

// The pale blue behind option blocks and the statistics list.
inline const components::ColorList OPTION_BACKGROUND{153, 199, 221, 128};
inline constexpr const char* SECTION_HEADER_IMAGE = "images/common/section_header.png";

// A band as wide as the screen: the section header picture stretched under `text` (title font,
// 20 pt, white, embossed), as tall as the text plus 10, its top-left corner at the parent's
// (0, 0) until the caller places it (a vertical list stacks it).
std::shared_ptr<components::AbsoluteLayout> headingBand(const components::ComponentPtr& parent, const std::string& text);

// A vertical list as wide as the screen inside a scroll view that never scrolls sideways and
// shows no background, `height` tall from `top`.
std::shared_ptr<components::LayoutAPI> scrollingList(const components::ComponentPtr& parent, double top, double height);

// One yes-or-no option: its name and description (string ids) over the pale blue, and a check
// box at the right edge starting at `selected`. Focusing the check box scrolls the whole block
// into view.
struct OptionBlock {
    std::shared_ptr<components::AbsoluteLayout> layout;
    controls::SwitchPtr check;
};
OptionBlock optionBlock(const components::ComponentPtr& list, const std::string& nameId, const std::string& descriptionId,
                        bool selected);

// A slider centred across the screen under its caption (white, embossed), from 0 to 100.
struct SliderGroupParams {
    components::ComponentPtr parent;
    std::string caption;
    double captionSize = 14;
    double sliderWidth = 0;
    // How far the slider's top reaches up over the caption's bottom.
    double overlap = 0;
    double top = 0;
    controls::SliderParams slider;
};
struct SliderGroup {
    std::shared_ptr<components::AbsoluteLayout> layout;
    controls::SliderPtr slider;
};
SliderGroup sliderGroup(SliderGroupParams params);

// Save and Cancel on one row with their tops at `top`, each centred in its half of the screen
// width (Save on the left).
struct SaveCancelRow {
    controls::ButtonPtr save, cancel;
};
SaveCancelRow saveCancelRow(const components::ComponentPtr& parent, double top, std::function<void()> onSave,
                            std::function<void()> onCancel, bool cancelIsBack);

// The sound and graphics screens' top: the heading band at the top of the visible area, and
// under it Cancel (the back button) at the left edge and Save at the right.
SaveCancelRow headedSaveCancel(const components::ComponentPtr& layout, const std::string& heading,
                               std::function<void()> onSave, std::function<void()> onCancel);

// The width of those screens' sliders: the screen's shorter side less 40.
double settingsSliderWidth();

// A common button with the caption of `captionId`, named after it for tests and display dumps.
controls::ButtonPtr captionedButton(const components::ComponentPtr& parent, const std::string& captionId,
                                    std::function<void()> listener, double left, double top, bool isBack = false);

}  // namespace scenes::parts
