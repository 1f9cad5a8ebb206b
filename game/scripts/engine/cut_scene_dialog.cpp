// The cut scene's dialogue box: a dark box along the bottom of the screen with the speaker's
// portrait (or a small animation) and the words typed out beside it. The player continues it
// with a tap on the box or the controller's A button: the first continue shows the whole text,
// the next moves on. Once the text is out a "continue" blurb fades in and out.
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/display_services.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/cut_scene_state.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace engine::CutScene::detail {

namespace {

const components::ColorList WHITE{255, 255, 255};
const components::ColorList BOX_FILL{0, 0, 0, 192};
const components::ColorList BOX_OUTLINE{0, 0, 0};
constexpr double BOX_OUTLINE_WIDTH = 2;
constexpr double BLURB_ICON_SIZE = 20;

// The handle is emptied after cancelling, so a second call in a row finds nothing to cancel. That
// lets the other functions call this without first checking whether a fade runs.
void cancelBlurbFade() {
    State& s = state();
    if (s.blurbFade) components::services::transitions().cancel(s.blurbFade);
    s.blurbFade = {};
}

// One half of the blurb's endless cycle: up to almost opaque, or back down to nothing.
void fadeBlurb(bool up) {
    State& s = state();
    const auto& blurb = s.display.dialog.blurb;
    // With no blurb in the state the cycle simply ends, since the next half is started only from
    // the completion below.
    if (!blurb) return;
    platform::TransitionParams fade;
    fade.alpha = up ? BLURB_SHOWN_ALPHA : 0;
    fade.time = BLURB_FADE_MS;
    fade.easing = up ? platform::easing::outExpo : platform::easing::inExpo;
    // Only the direction is captured. The blurb is looked up in the state again for each half, so
    // a half never holds on to a box that has been replaced.
    fade.onComplete = [up] { fadeBlurb(!up); };
    // Each half overwrites the handle of the one before it, so `cancelBlurbFade` reaches the half
    // that is running now.
    s.blurbFade = s.scope->to(blurb->display.primaryObject, std::move(fade));
}

// Handed to the text filler as its completion callback. Any running cycle is cancelled first
// because the state has room for one handle: a second cycle would leave the first running with no
// way to stop it.
void startBlurbFade() {
    cancelBlurbFade();
    fadeBlurb(true);
}

std::shared_ptr<components::Text> whiteText(const components::ComponentPtr& parent, const std::string& words, double fontSize,
                                            double left, double top) {
    components::TextParams params;
    params.text = words;
    params.color = WHITE;
    params.font = std::string(utils::Fonts::defaultFont);
    params.fontSize = fontSize;
    params.left = left;
    params.top = top;
    params.parent = parent;
    return components::Text::create(params);
}

// "Tap to Continue", or with a controller the A button's picture and "to Continue".
void addBlurb(DialogBox& box, double width, double height) {
    components::LayoutParams params;
    params.parent = box.layout;
    // The blurb is made along with the box but starts invisible; only `fadeBlurb` raises its
    // alpha.
    params.alpha = 0;
    box.blurb = components::AbsoluteLayout::create(params);
    // Empty both without a controller and when a connected one has no picture for the button.
    // Either way the "Tap to Continue" wording is used.
    const std::optional<std::string> button =
        GameController::isControllerConnected() ? GameController::getButtonImage(GameController::EventType::A_BUTTON) : std::nullopt;
    if (button) {
        components::ImageParams icon;
        icon.file = *button;
        icon.width = BLURB_ICON_SIZE;
        icon.height = BLURB_ICON_SIZE;
        icon.left = 0;
        icon.top = 0;
        icon.parent = box.blurb;
        components::Image::create(icon);
        box.blurbText = whiteText(box.blurb, "to Continue", DIALOG_CONTINUE_FONT_SIZE, BLURB_ICON_SIZE, 2);
    } else {
        box.blurbText = whiteText(box.blurb, "Tap to Continue", DIALOG_CONTINUE_FONT_SIZE, 0, 0);
    }
    // The blurb was given no size of its own, so it is placed by its right and bottom edges only
    // after its icon and words are in it.
    box.blurb->setRight(width - DIALOG_PADDING);
    box.blurb->setBottom(height - DIALOG_PADDING);
}

// Returns true on every path, including touches that are ignored. Only the end of a touch can
// continue the dialogue, so one tap counts once.
bool onBoxTouch(const platform::TouchEvent& event) {
    if (event.phase != platform::TouchPhase::ended) return true;
    const State& s = state();
    // Counted from the start of the cut scene: a tap meant for the level skips nothing unread.
    if (!s.playing || s.startedTime + MINIMUM_DIALOG_CONTINUE_TIME > components::services::clock().milliseconds()) return true;
    // The cancel comes before `skipDialog`, because afterwards it could hit a fade that belongs to
    // the newly completed text.
    cancelBlurbFade();
    skipDialog();
    return true;
}

// The box for the present screen; the typing starts at `startingIndex` (the words before it
// shown at once).
void buildBox(const DialogAction& action, std::optional<std::size_t> startingIndex) {
    State& s = state();
    const double width = utils::Screen::width() - 2 * DIALOG_BOTTOM_MARGIN;
    double speakerWidth = 0, speakerHeight = 0;
    if (action.image) {
        speakerWidth = action.image->width;
        speakerHeight = action.image->height;
    } else if (action.animation) {
        speakerWidth = action.animation->width;
        speakerHeight = action.animation->height;
    }
    const bool speaker = action.image || action.animation;
    // With a padding of 10, a portrait 100 wide and a box 600 wide, the text starts at 10 + 100 +
    // 10 = 120 and gets 600 - 10 - 120 = 470. Without a speaker it starts at 10 and gets 580.
    const double textLeft = DIALOG_PADDING + (speaker ? speakerWidth + DIALOG_PADDING : 0);
    const double textWidth = width - DIALOG_PADDING - textLeft;
    // Measured on the whole text, so the box has its final height before the first letter is
    // typed.
    const double textHeight = utils::TextUtil::getHeight(action.text, textWidth, DIALOG_FONT_SIZE, utils::Fonts::defaultFont);
    const double below = DIALOG_PADDING + DIALOG_BOTTOM_PADDING;
    // The taller of text and speaker decides: text of 40 beside a portrait of 100 gives 100 plus
    // the padding.
    const double height = (speaker && textHeight < speakerHeight ? speakerHeight : textHeight) + below;

    DialogBox box;
    components::LayoutParams layout;
    layout.parent = s.display.layout;
    layout.width = width;
    layout.height = height;
    box.layout = components::AbsoluteLayout::create(layout);

    components::RectangleParams background;
    background.width = width;
    background.height = height;
    background.left = 0;
    background.top = 0;
    background.color = BOX_FILL;
    background.strokeColor = BOX_OUTLINE;
    background.strokeWidth = BOX_OUTLINE_WIDTH;
    background.parent = box.layout;
    box.background = components::Rectangle::create(background);

    if (action.image) {
        components::ImageParams portrait;
        portrait.file = action.image->file;
        portrait.width = action.image->width;
        portrait.height = action.image->height;
        portrait.left = DIALOG_PADDING;
        portrait.top = DIALOG_PADDING;
        portrait.parent = box.layout;
        box.portrait = components::Image::create(portrait);
    } else if (action.animation) {
        const DialogAnimation& a = *action.animation;
        components::AnimationParams animation;
        animation.file = a.file;
        animation.frameWidth = a.width;
        animation.frameHeight = a.height;
        animation.nbrOfFrames = a.nbrOfFrames;
        animation.sheetWidth = a.sheetWidth;
        animation.sheetHeight = a.sheetHeight;
        // A single sequence runs from frame 1 over all the frames of the sheet.
        animation.sequences = std::vector<components::AnimationSequence>{
            {.name = std::string("animation"), .start = 1, .count = a.nbrOfFrames, .time = a.time, .loopCount = a.loopCount}};
        // Where a portrait would sit, inside the box's padding.
        animation.left = DIALOG_PADDING;
        animation.top = DIALOG_PADDING;
        animation.parent = box.layout;
        box.animation = components::Animation::create(animation);
        box.animation->play();
    }

    components::TextParams text;
    // Starts empty but with its full measured size; the text filler puts the words in.
    text.text = "";
    text.color = WHITE;
    text.font = std::string(utils::Fonts::defaultFont);
    text.fontSize = DIALOG_FONT_SIZE;
    text.width = textWidth;
    text.height = textHeight;
    text.left = textLeft;
    text.top = DIALOG_PADDING;
    text.parent = box.layout;
    box.text = components::Text::create(text);

    addBlurb(box, width, height);
    box.layout->setLeft(DIALOG_HORIZONTAL_MARGIN);
    box.layout->setBottom(utils::Screen::height() - DIALOG_BOTTOM_MARGIN);
    box.layout->setOnTouch(onBoxTouch);

    // The picture actions use this same `displayLayout` slot for their strip. The state is filled
    // before the filler starts, because `fadeBlurb` finds the blurb through it.
    s.display.displayLayout = box.layout;
    s.display.dialog = box;
    s.textFiller = std::make_unique<controls::TextFiller>(controls::TextFillerParams{
        .text = action.text, .textObj = box.text, .onComplete = startBlurbFade, .startingIndex = startingIndex});
    s.textFiller->start();
}

}  // namespace

// No timer is set here, unlike for the picture actions: `skipDialog` is what starts the next
// action.
void executeDialogAction(const DialogAction& action) { buildBox(action, std::nullopt); }

void skipDialog() {
    State& s = state();
    // The order matters: the current action is only asked for once a scene is playing and a filler
    // exists.
    if (!s.playing || !s.textFiller || currentAction().actionType() != ActionType::DIALOG) return;
    if (!s.textFiller->isComplete()) {
        // The filler is kept after completing, so the next call finds it complete and moves on.
        s.textFiller->complete();
        return;
    }
    cancelBlurbFade();
    s.textFiller.reset();
    // The box goes before the next action starts, because a picture action builds into whatever
    // `displayLayout` it finds set.
    removeDisplayLayout();
    // Must stay last: the next action may already have put its own box and filler into the state.
    runContinuation();
}

// Rebuilds the box with present screen measurements and carries on typing where it was. Stopped at
// index 12, the new box shows what comes before 12 at once and types the rest.
void repositionDialog() {
    State& s = state();
    if (!s.textFiller) return;
    // Stopped before the index is read, and the index is read before the filler is destroyed.
    s.textFiller->stop();
    const std::size_t typed = s.textFiller->getCurrentIndex();
    s.textFiller.reset();
    cancelBlurbFade();
    removeDisplayLayout();
    // `std::get` throws if the current action is not a dialogue, so a filler must exist only while
    // a dialogue action is current.
    buildBox(std::get<DialogAction>(currentAction().kind), typed);
}

// Finishes the text but leaves the box up and starts no next action. With the filler gone,
// `skipDialog` and `repositionDialog` do nothing until another box is built.
void endTyping() {
    State& s = state();
    if (s.textFiller && !s.textFiller->isComplete()) s.textFiller->complete();
    s.textFiller.reset();
}

}  // namespace engine::CutScene::detail
