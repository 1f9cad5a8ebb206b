/*
 * Runs a pause and a resume button that share one place in one layout, with one of them showing at
 * a time. A press, or trigger() in its stead, swaps the buttons and then opens the pause overlay
 * or calls the resume function. Everything is kept in the running game's state, which init() fills
 * and destroy() empties; the functions for placing and showing do nothing while there is no
 * layout.
 */
#include "scripts/controls/pause.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "scripts/components/assertion.h"
#include "scripts/controls/game_controller.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/running_game.h"

namespace controls::PauseControl {

namespace {

constexpr double OVERLAY_TIME = 300;
constexpr double INDICATOR_SIZE = BUTTON_SIZE / 2;

struct State {
    std::shared_ptr<components::AbsoluteLayout> layout;
    ButtonPtr pauseButton, resumeButton;
    std::function<void()> resume;
    PauseOverlayParams overlay;
};

State& state() { return utils::runningGame().state<State>(); }

// Needs both buttons to exist, which holds for its callers: the button itself and trigger(), which
// checks the layout first.
void pausePressed() {
    State& s = state();
    s.pauseButton->setVisible(false);
    s.resumeButton->setVisible(true);
    // Without a scene manager the buttons have still swapped, but no overlay opens.
    if (platform::SceneManager* scenes = SceneCommon::sceneManager())
        scenes->showOverlay(PAUSE_OVERLAY, {.time = OVERLAY_TIME, .params = s.overlay, .isModal = false});
}

// The buttons swap before the call, so the resume function already finds the pause button showing.
// When no function is set, the press only swaps them.
void resumePressed() {
    State& s = state();
    s.resumeButton->setVisible(false);
    s.pauseButton->setVisible(true);
    // A copy: the resume may hand in another function.
    if (const std::function<void()> resume = s.resume) resume();
}

// With a controller: the A button's picture in the resume button's bottom-right corner.
std::optional<ButtonImageParams> resumeIndicator(bool always) {
    // Asked once, while init() builds the button: a controller connected later brings no picture
    // until the next init().
    if (!GameController::isControllerConnected()) return std::nullopt;
    const std::optional<std::string> file = GameController::getButtonImage(GameController::EventType::A_BUTTON);
    if (!file) return std::nullopt;
    ButtonImageParams indicator;
    indicator.image.file = *file;
    indicator.image.width = INDICATOR_SIZE;
    indicator.image.height = INDICATOR_SIZE;
    // The picture is half the button's size, so with a button of 80 it covers 40 to 80 both ways.
    indicator.image.right = BUTTON_SIZE;
    indicator.image.bottom = BUTTON_SIZE;
    // With `always` the picture stays on show; otherwise it appears only while the button has the
    // focus.
    indicator.showOnFocus = !always;
    return indicator;
}

ButtonPtr makeButton(const std::shared_ptr<components::AbsoluteLayout>& layout, const char* up, const char* down,
                     const char* focused, std::function<void()> onRelease,
                     std::optional<ButtonImageParams> indicator = std::nullopt) {
    ButtonParams p;
    p.backgrounds = ButtonBackgrounds{.up = up, .down = down};
    p.width = BUTTON_SIZE;
    p.height = BUTTON_SIZE;
    p.parent = layout;
    // Both buttons sit at the same corner with the same size, so they overlap and their visibility
    // decides which one is seen.
    p.left = 0;
    p.top = 0;
    p.outlineOnFocus = false;
    p.onRelease = std::move(onRelease);
    // The focused picture is the pair's only focus mark.
    p.images.push_back(focusPicture(focused, BUTTON_SIZE));
    if (indicator) p.images.push_back(std::move(*indicator));
    return Button::create(p);
}

// Copes with a control that was never set up, as each part is checked for null.
void takeDown(State& s) {
    if (s.pauseButton) s.pauseButton->destroy();
    if (s.resumeButton) s.resumeButton->destroy();
    if (s.layout) s.layout->remove();
    // This also drops the resume function and the overlay's parameters. init() comes through here,
    // so setResumeFunction() has to be called after init(), not before.
    s = State{};
}

}  // namespace

void init(InitParams params) {
    // The requirements are checked before the old control is taken down.
    components::require(params.x.has_value(), "The pause control requires an x coordinate.");
    components::require(params.y.has_value() || params.top.has_value(), "The pause control requires a y coordinate.");
    components::require(params.parent != nullptr, "The pause control must have a parent.");

    State& s = state();
    // A second init() replaces the control instead of adding another pair of buttons.
    takeDown(s);
    components::LayoutParams layout;
    layout.parent = params.parent;
    s.layout = components::AbsoluteLayout::create(layout);
    s.layout->display.primaryObject->name = "pauseControl";
    // The callbacks capture nothing and look the state up when pressed, so they see a resume
    // function set after the button was made.
    s.pauseButton = makeButton(s.layout, PAUSE_UP, PAUSE_DOWN, PAUSE_FOCUSED, [] { pausePressed(); });
    s.resumeButton = makeButton(s.layout, RESUME_UP, RESUME_DOWN, RESUME_FOCUSED, [] { resumePressed(); },
                                resumeIndicator(params.alwaysShowButtonIndicator));
    // The control starts in the running state, with only the pause button showing.
    s.resumeButton->setVisible(false);
    s.layout->setX(*params.x);
    // `y` wins when both it and `top` are given.
    if (params.y) s.layout->setY(*params.y);
    else s.layout->setTop(*params.top);
    s.overlay = {.level = params.level,
                 .headerLayout = std::move(params.headerLayout),
                 .pauseOverlayBackground = std::move(params.pauseOverlayBackground),
                 .levelCaption = std::move(params.levelCaption),
                 .onPause = std::move(params.onPause),
                 .onResume = std::move(params.onResume)};
}

void setResumeFunction(std::function<void()> resume) { state().resume = std::move(resume); }

void trigger() {
    // Does nothing while the control is hidden or not set up. A layout implies both buttons, since
    // init() makes them together, so they need no null check.
    const State& s = state();
    if (!s.layout || !s.layout->isVisible()) return;
    if (s.pauseButton->isVisible()) pausePressed();
    else if (s.resumeButton->isVisible()) resumePressed();
}

void show() {
    if (const State& s = state(); s.layout) s.layout->setVisible(true);
}

void hide() {
    if (const State& s = state(); s.layout) s.layout->setVisible(false);
}

bool isVisible() {
    const State& s = state();
    return s.layout && s.layout->isVisible();
}

void position(double x, double y) {
    const State& s = state();
    if (!s.layout) return;
    s.layout->setX(x);
    s.layout->setY(y);
}

double getLeft() {
    const State& s = state();
    // Gives 0 when there is no control, which a caller can't tell from a control whose left edge
    // is at 0.
    return s.layout ? s.layout->getLeft() : 0;
}

double getY() {
    const State& s = state();
    return s.layout ? s.layout->getY() : 0;
}

// Both getters return null before init() and after destroy(), and a later init() makes new
// buttons, so a pointer kept from earlier no longer belongs to the control.
ButtonPtr getResumeButton() { return state().resumeButton; }
ButtonPtr getPauseButton() { return state().pauseButton; }

void destroy() { takeDown(state()); }

}  // namespace controls::PauseControl
