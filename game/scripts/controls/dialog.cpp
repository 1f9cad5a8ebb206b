/*
 * Builds the whole box in one pass, hidden, and leaves it to show to reveal it. The measured title
 * height decides where the content starts, while the button row and separator are placed upward
 * from the bottom edge. Showing, hiding and removing also pass the caller's input back and forth
 * through takeCallerInput and giveBackCallerInput, whose shared flag makes a repeated call do
 * nothing.
 */
#include "scripts/controls/dialog.h"

#include "scripts/components/assertion.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace controls {

using namespace DialogConstants;

std::shared_ptr<Dialog> Dialog::create(const DialogParams& params) {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Dialog> dialog(new Dialog());
    dialog->focusManager = FocusManager::create();
    dialog->callbacks.onClose = params.onClose;
    dialog->callerInput_ = params.callerInput;
    DialogDisplay& d = dialog->display;

    components::RectangleParams overlay;
    overlay.width = utils::Screen::width();
    overlay.height = utils::Screen::height();
    overlay.left = 0;
    overlay.top = utils::Screen::top();
    overlay.color = components::ColorList{0, 0, 0, 64};
    overlay.onTouch = [](const platform::TouchEvent&) { return true; };
    overlay.visible = false;
    overlay.parent = params.parent;
    d.overlay = components::Rectangle::create(overlay);

    components::LayoutParams box;
    box.parent = params.parent;
    box.visible = false;
    d.layout = components::AbsoluteLayout::create(box);

    components::RectangleParams bg;
    bg.width = params.width;
    bg.height = params.height;
    bg.left = 0;
    bg.top = 0;
    bg.color = components::ColorList{255, 255, 255};
    bg.parent = d.layout;
    d.bg = components::Rectangle::create(bg);
    // Read only after the background rectangle was created, as that is what rejects a missing
    // width or height.
    const double w = *params.width, h = *params.height;

    // Measured with the same width, size and font as the title text below, so the bar is as tall
    // as the title it carries.
    const double titleHeight = utils::TextUtil::getHeight(params.title, w - 2 * TITLE_MARGIN - 2 * TITLE_PADDING,
                                                          TITLE_FONT_SIZE, TITLE_FONT);
    components::ImageParams titleBg;
    titleBg.file = TITLE_BAR_IMAGE;
    titleBg.width = w - 2 * TITLE_MARGIN;
    titleBg.height = titleHeight;
    titleBg.left = 0;
    titleBg.top = TITLE_MARGIN;
    titleBg.parent = d.layout;
    d.titleBg = components::Image::create(titleBg);

    components::TextParams title;
    title.text = params.title;
    title.font = std::string(TITLE_FONT);
    title.fontSize = TITLE_FONT_SIZE;
    title.color = components::ColorList{255, 255, 255};
    title.highlightColor = components::ColorList{0, 0, 0};
    title.shadowColor = components::ColorList{0, 0, 0, 0};
    title.width = w - 2 * TITLE_MARGIN - 2 * TITLE_PADDING;
    title.height = titleHeight;
    title.left = TITLE_PADDING;
    title.top = TITLE_MARGIN;
    title.parent = d.layout;
    d.titleText = components::Text::create(title);

    // Its top is where the button row begins: a margin above the buttons.
    const double rowTop = h - BUTTON_HEIGHT - BUTTON_MARGIN;
    components::LineParams separator;
    separator.points = std::vector<double>{0, 0, w - 2 * DIALOG_PADDING, 0};
    separator.x = DIALOG_PADDING;
    // For a box 100 high the buttons start at 75 and the line lies at 70.
    separator.y = rowTop - BUTTON_MARGIN;
    separator.strokeColor = components::ColorList{0, 0, 0, 128};
    separator.strokeWidth = 1;
    separator.parent = d.layout;
    d.buttonSeparator = components::Line::create(separator);

    // The dialog owns its buttons, so a shared pointer in their callbacks would form a cycle and
    // keep it alive for good.
    std::weak_ptr<Dialog> weak = dialog;
    // Right edge of the next button, moving left. In a box 200 wide it starts at 190; a button 50
    // wide goes to 140 and the next one ends at 135.
    double rightEdge = w - 2 * BUTTON_MARGIN;
    for (const DialogButtonParams& b : params.buttons) {
        const double width = b.width.value_or(utils::TextUtil::getWidth(b.caption, BUTTON_FONT_SIZE, BUTTON_FONT) +
                                              2 * BUTTON_PADDING);
        ButtonParams bp;
        bp.backgrounds = ButtonBackgrounds{.up = BUTTON_UP_IMAGE, .down = BUTTON_DOWN_IMAGE};
        bp.width = width;
        bp.height = BUTTON_HEIGHT;
        components::TextParams label;
        label.text = b.caption;
        label.fontSize = 14;
        label.font = std::string(utils::Fonts::defaultFont);
        label.color = components::ColorList{255, 255, 255};
        bp.label = label;
        bp.onRelease = [weak, click = b.click] {
            // Held through the click, which may remove the dialog and let go of it.
            if (const auto self = weak.lock()) self->giveBackCallerInput();
            if (click) click();
        };
        bp.parent = d.layout;
        bp.left = rightEdge - width;
        bp.top = rowTop;
        rightEdge -= width + BUTTON_MARGIN;
        dialog->buttons.push_back(Button::create(bp));
        dialog->focusManager->insertFocusable(dialog->buttons.back());
    }
    // Searched from the back so that the last marked button wins; the loop also copes with an
    // empty list.
    for (std::size_t i = params.buttons.size(); i-- > 0;) {
        if (!params.buttons[i].focused) continue;
        dialog->focusManager->focus(dialog->buttons[i]);
        break;
    }

    // The content area: inset by the padding, below the title bar, ending 1 above the separator.
    components::LayoutParams content;
    content.parent = d.layout;
    d.contentLayout = components::AbsoluteLayout::create(content);
    components::RectangleParams contentBg;
    contentBg.width = w - 2 * DIALOG_PADDING;
    // 33 is the 2 above the content, the button row with its two margins (20 + 5 + 5) and the gap
    // of 1. With h 100 and a title of 20, the content runs from 22 to 69 and the separator lies at
    // 70. A change to the button height or margin must be carried over here.
    contentBg.height = h - titleHeight - 33;
    contentBg.left = 0;
    contentBg.top = 0;
    contentBg.color = components::ColorList{0, 0, 0, 0};
    contentBg.parent = d.contentLayout;
    d.contentBg = components::Rectangle::create(contentBg);
    d.contentLayout->setLeft(DIALOG_PADDING);
    d.contentLayout->setTop(titleHeight + 2);

    d.layout->setX(utils::Screen::centerX());
    d.layout->setY(utils::Screen::centerY());

    if (params.autoOpen) dialog->show();
    return dialog;
}

void Dialog::show() {
    display.layout->setVisible(true);
    display.overlay->setVisible(true);
    takeCallerInput();
}

void Dialog::hide() {
    display.layout->setVisible(false);
    display.overlay->setVisible(false);
    focusManager->suspend();
    // Before onClose, so that the callback finds the caller's input live and may open another
    // dialog with it.
    giveBackCallerInput();
    if (callbacks.onClose) callbacks.onClose();
}

void Dialog::remove() {
    display.layout->remove();
    display.overlay->remove();
    focusManager->destroy();
    // Does nothing if hide or a button's release has already given the input back.
    giveBackCallerInput();
}

// The flag keeps a second show from suspending the caller again. The handle is cleared once
// removed, because giveBackCallerInput adds a handler only where none is held.
void Dialog::takeCallerInput() {
    if (holdsCallerInput_ || !callerInput_) return;
    holdsCallerInput_ = true;
    if (callerInput_->focusManager) callerInput_->focusManager->suspend();
    if (callerInput_->backHandler) {
        SceneCommon::removeBackHandler(callerInput_->backHandler);
        callerInput_->backHandler.reset();
    }
}

void Dialog::giveBackCallerInput() {
    if (!holdsCallerInput_) return;
    // Cleared before the calls below, so the input is given back once per taking.
    holdsCallerInput_ = false;
    if (callerInput_->focusManager) callerInput_->focusManager->resume();
    // A handler the caller has set in the meantime is kept, and without an onBack action none is
    // added.
    if (callerInput_->onBack && !callerInput_->backHandler)
        callerInput_->backHandler = SceneCommon::addBackHandler(callerInput_->onBack);
}

}  // namespace controls
