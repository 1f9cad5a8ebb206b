#pragma once
// A modal box centred on the screen over a dimming overlay that swallows every touch: a title
// bar, a content area the caller fills, and a row of push buttons along the bottom laid from
// the right, driven by a focus manager of the dialog's own.
//
// Input is handed over: given the caller's input, the dialog suspends the caller's focus
// manager and removes its back handler while it is shown, and gives both back just before any
// of its callbacks runs (a button's click, onClose) and when it is removed, so that one focus
// ring and one back handler are live at a time. A click that keeps the dialog open therefore
// has the caller's input live again; every caller removes the dialog from its clicks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/image.h"
#include "scripts/components/line.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/fonts.h"

namespace controls {

namespace DialogConstants {
inline constexpr double BUTTON_HEIGHT = 20;
inline constexpr double BUTTON_MARGIN = 5;
inline constexpr double BUTTON_PADDING = 5;
inline constexpr std::string_view BUTTON_FONT = utils::Fonts::defaultFont;
// Captions are measured at this size and drawn at the label's 14.
inline constexpr double BUTTON_FONT_SIZE = 12;
inline constexpr double DIALOG_PADDING = 3;
inline constexpr double TITLE_MARGIN = 1;
inline constexpr double TITLE_PADDING = 1;
inline constexpr std::string_view TITLE_FONT = utils::Fonts::titleFont;
inline constexpr double TITLE_FONT_SIZE = 14;
inline constexpr const char* TITLE_BAR_IMAGE = "images/common/section_header.png";
inline constexpr const char* BUTTON_UP_IMAGE = "images/buttons/button_up.png";
inline constexpr const char* BUTTON_DOWN_IMAGE = "images/buttons/button_down.png";
}  // namespace DialogConstants

// The input of the screen that opens the dialog. The dialog writes `backHandler` as it removes
// and adds the handler again, so the screen removes whatever it holds there when it exits.
struct CallerInput {
    FocusManagerPtr focusManager;
    SceneCommon::BackHandlePtr backHandler;
    // What the back handler does; it is added again with it.
    SceneCommon::BackAction onBack;
};
using CallerInputPtr = std::shared_ptr<CallerInput>;

struct DialogButtonParams {
    std::string caption;
    // On release or trigger; it removes the dialog when the dialog is to go.
    std::function<void()> click;
    // Unset: the caption's measured width plus a padding each side.
    std::optional<double> width;
    // The focus is on this button when the dialog opens (the last one marked, when several are).
    bool focused = false;
};

struct DialogParams {
    std::string title;
    // Required.
    std::optional<double> width, height;
    // Receives the overlay and the box; unset: the top level of the display.
    components::ComponentPtr parent;
    // The first is the rightmost.
    std::vector<DialogButtonParams> buttons;
    // Called by hide.
    std::function<void()> onClose;
    bool autoOpen = true;
    // Handed over while the dialog shows; none: the dialog takes nobody's input.
    CallerInputPtr callerInput;
};

struct DialogDisplay {
    std::shared_ptr<components::Rectangle> overlay;
    std::shared_ptr<components::AbsoluteLayout> layout;  // the box
    std::shared_ptr<components::Rectangle> bg;
    std::shared_ptr<components::Image> titleBg;
    std::shared_ptr<components::Text> titleText;
    std::shared_ptr<components::Line> buttonSeparator;
    std::shared_ptr<components::AbsoluteLayout> contentLayout;
    std::shared_ptr<components::Rectangle> contentBg;
};

struct DialogCallbacks {
    std::function<void()> onClose;
};

class Dialog : public std::enable_shared_from_this<Dialog> {
public:
    // AssertionError from the background rectangle without width or height.
    static std::shared_ptr<Dialog> create(const DialogParams& params);
    ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    DialogCallbacks callbacks;
    FocusManagerPtr focusManager;
    // In list order (the first is the rightmost); empty without buttons.
    std::vector<ButtonPtr> buttons;
    DialogDisplay display;

    // Shows box and overlay and takes the caller's input (again, if it had given it back).
    void show();
    // Hides box and overlay, suspends the dialog's focus manager, gives the caller's input back
    // and calls onClose.
    void hide();
    // Removes box, buttons, content and overlay and destroys the focus manager, without onClose;
    // gives the caller's input back.
    void remove();
    // Where the caller puts its content; (0, 0) is the content area's top-left corner.
    const std::shared_ptr<components::AbsoluteLayout>& getContentLayout() const { return display.contentLayout; }

    bool holdsCallerInput() const { return holdsCallerInput_; }

private:
    Dialog() = default;
    void takeCallerInput();
    void giveBackCallerInput();

    CallerInputPtr callerInput_;
    bool holdsCallerInput_ = false;
};

using DialogPtr = std::shared_ptr<Dialog>;

}  // namespace controls
