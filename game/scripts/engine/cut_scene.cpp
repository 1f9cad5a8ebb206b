/*
 * Runs a script as a chain: `executeNextAction` stores a continuation for the following index and
 * starts the current action, which calls that continuation when it is done, by a timer or at the
 * end of a pan. Running past the last index, or `stop`, leads to `complete`, which resets the
 * shared state and ends the scope before the caller is told. Callbacks that may outlive the cut
 * scene hold a weak reference to the state's `alive` token and do nothing once it has expired.
 * Code that calls out to the level has to check that token before it uses the state again.
 */
#include "scripts/engine/cut_scene.h"

#include <cmath>

#include <string>
#include <utility>

#include "platform/runtime/runtime.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/cut_scene_state.h"
#include "scripts/engine/world.h"
#include "scripts/scenes/common.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace engine::CutScene {

namespace detail {

State& state() { return utils::runningGame().state<State>(); }

const CutSceneAction& currentAction() { return state().script.actions.at(state().actionIndex); }

void runContinuation() {
    // Emptied before the call, because the next action stores its own continuation while this one
    // is still running.
    if (std::function<void()> next = std::exchange(state().continuation, {})) next();
}

void continueAfter(double ms) {
    State& s = state();
    // The timer belongs to the cut scene's scope, so ending the cut scene also ends the wait and
    // the next action never starts.
    s.pendingTimer = s.scope->performWithDelay(ms, [](const platform::TimerEvent&) {
        state().pendingTimer = {};
        runContinuation();
    });
}

std::function<void()> whilePlaying(std::function<void()> callback) {
    // The token is captured weakly: the state reset in `complete` lets it expire, and a later cut
    // scene gets a new one, so an old callback cannot act on it.
    return [alive = std::weak_ptr<const int>(state().alive), callback = std::move(callback)] {
        if (!alive.expired()) callback();
    };
}

void bringSkipButtonToFront() {
    if (const controls::ButtonPtr& skip = state().display.skipButton) skip->toFront();
}

void removeDisplayLayout() {
    State& s = state();
    if (s.display.displayLayout) s.display.displayLayout->remove();
    s.display.displayLayout.reset();
    s.display.dialog = {};
}

}  // namespace detail

namespace {

using namespace detail;

void executeNextAction(std::size_t index);

void placeSkipButton() {
    const controls::ButtonPtr& skip = state().display.skipButton;
    // Worked out from the screen's present edges, so it has to run again after a rotation; a right
    // edge at 480 puts the button's left side at 375.
    skip->setLeft(utils::Screen::right() - 105);
    skip->setTop(utils::Screen::top() + 5);
}

// Ends the cut scene: everything it made goes, then the camera returns to its anchor and the
// caller hears of it.
void complete() {
    State& s = state();
    removeDisplayLayout();
    s.textFiller.reset();
    const bool ignoreReanchoring = s.ignoreReanchoring;
    const double reanchorSpeed = s.reanchorSpeed;
    // Whatever is needed after the reset is taken out of the state first.
    std::function<void()> onComplete = std::move(s.onComplete);
    // Kept until this call returns: an action that ended the cut scene may still be on the stack.
    const CutSceneScript finished = std::move(s.script);
    const std::unique_ptr<components::Scope> scope = std::move(s.scope);
    // Reset before the scope ends and before the caller is told, so both find no cut scene playing
    // and `onComplete` may start another one. The scope's clean-up still works because it holds
    // its own pointers to the layout and the Skip button.
    s = State{};
    scope->end();

    if (ignoreReanchoring) {
        if (onComplete) onComplete();
        return;
    }
    // Not wrapped in `whilePlaying`: the cut scene is already over here, so the wrapper would
    // swallow the caller's callback.
    Camera::resumeAnchoring({.speed = reanchorSpeed, .transition = platform::easing::outExpo, .onComplete = std::move(onComplete)});
}

// A pan that is cut short stops where it is rather than gliding on after the cut scene.
void haltPan() {
    State& s = state();
    if (!s.panning) return;
    s.panning = false;
    // The camera may already have been destroyed by the time the cut scene is stopped.
    if (Camera::isInitialized()) Camera::move({.xDistance = 0, .yDistance = 0});
}

void nextLeg() {
    State& s = state();
    // Also reached at once for an empty path, so the next action can then start within the same
    // call.
    if (s.panPath.empty()) {
        s.panning = false;
        runContinuation();
        return;
    }
    s.panning = true;
    // A copy, since the point is erased from `panPath` when its leg completes.
    const CutScenePoint to = s.panPath.front();
    const CutSceneAction& action = currentAction();
    // For example, a speed of 3 pans at 3 when the action has no time, but at 1.5 when it has a
    // time of 500.
    const auto& pan = std::get<CameraPanAction>(action.kind);
    // A given time never sets the pan's duration; it only turns the action's own speed off.
    const double speed = pan.speed && !action.time ? *pan.speed : DEFAULT_CAMERA_SPEED;
    Camera::move({.x = to.x,
                  .y = to.y,
                  .speed = speed,
                  .transition = pan.transition ? pan.transition : platform::easing::outExpo,
                  .onComplete = whilePlaying([] {
                      State& now = state();
                      // The reached point goes first, then the next leg starts from the new front;
                      // points A and B give two moves, and the third call finds the path empty and
                      // continues.
                      now.panPath.erase(now.panPath.begin());
                      nextLeg();
                  })});
}

// The pan goes along a copy of its path, so the same action pans the same way every time.
void moveCameraAlongPath(const CameraPanAction& pan) {
    std::vector<CutScenePoint> path;
    // A path name wins over points given directly. A saved path with a single point, or with none,
    // leaves no legs and the pan ends immediately.
    if (pan.pathName) {
        const map::MapObject* found = World::getSavedObject({"camera", "path", *pan.pathName});
        if (!found) throw components::AssertionError("Could not find camera path map object [camera.path." + *pan.pathName + "].");
        const std::vector<map::MapPoint> points = found->points.value_or(std::vector<map::MapPoint>{});
        // The path's first point is where it starts, not where the camera goes.
        for (std::size_t i = 1; i < points.size(); ++i) path.push_back({points[i].x, points[i].y});
    } else if (pan.path) {
        path = *pan.path;
    } else {
        throw components::AssertionError("No path was provided for the camera pan action.");
    }
    state().panPath = std::move(path);
    nextLeg();
}

void executeFunctionAction(const FunctionAction& action, double time) {
    const std::weak_ptr<const int> alive = state().alive;
    // A copy: the function may end the cut scene, and with it the script that holds it.
    if (const std::function<void()> func = action.func) func();
    // The token was taken before the call. If the function ended the cut scene, the scope that
    // would hold the timer is gone, so no wait may be started.
    if (!alive.expired()) continueAfter(time);
}

void executeSoundAction(const SoundAction& action, double time) {
    // Without a sound service or an id nothing is played, but the wait still runs so the script
    // goes on. The wait is the action's own time, not the sound's length.
    if (services::SoundService* sound = services::SoundService::current(); sound && action.soundId) sound->play(*action.soundId);
    continueAfter(time);
}

// Joins the lambdas' call operators into one overload set for std::visit; an action kind without a
// matching lambda fails to compile.
template <typename... Ts>
struct Executors : Ts... {
    using Ts::operator()...;
};

void executeNextAction(std::size_t index) {
    State& s = state();
    if (index >= s.script.actions.size()) {
        complete();
        return;
    }
    s.actionIndex = index;
    // Stored before the action starts, because an action such as a pan with an empty path can
    // finish before its executor returns.
    s.continuation = whilePlaying([index] { executeNextAction(index + 1); });
    const CutSceneAction& action = s.script.actions[index];
    if (action.pauseWorld) *action.pauseWorld ? World::pause() : World::resume();
    const double time = action.time.value_or(0);
    // A bad action ends the cut scene before its error goes on: nothing of it is left up.
    try {
        std::visit(Executors{
                       [time](const AnimationAction& a) { executeAnimationAction(a, time); },
                       [](const CameraPanAction& a) { moveCameraAlongPath(a); },
                       [](const DialogAction& a) { executeDialogAction(a); },
                       [time](const FunctionAction& a) { executeFunctionAction(a, time); },
                       [time](const ImageAction& a) { executeImageAction(a, time); },
                       [time](const PauseAction&) { continueAfter(time); },
                       [time](const SoundAction& a) { executeSoundAction(a, time); },
                   },
                   action.kind);
    } catch (...) {
        // This goes through the ordinary ending, so `onComplete` may still run although the error
        // reaches the caller. If the action had already ended the cut scene, the call does
        // nothing.
        stop();
        throw;
    }
}

void orientationChanged() {
    placeSkipButton();
    if (currentAction().actionType() == ActionType::DIALOG) repositionDialog();
}

void listenToControllers(components::Scope& scope) {
    if (!GameController::isControllerConnected()) return;
    GameController::registerListener(GAME_CONTROLLER_ID, GameController::EventType::A_BUTTON, [](GameController::Payload) {
        if (currentAction().actionType() != ActionType::DIALOG) return false;
        skipDialog();
        return true;
    });
    GameController::registerListener(GAME_CONTROLLER_ID, GameController::EventType::B_BUTTON, [](GameController::Payload) {
        stop();
        return true;
    });
    // Both listeners are registered under the same id, so this one call removes them together when
    // the scope ends.
    scope.keep(platform::Subscription([] { GameController::unregisterId(GAME_CONTROLLER_ID); }));
}

}  // namespace

void execute(CutSceneScript script) {
    components::require(!script.actions.empty(), "The cutScene must have actions to execute.");
    State& s = state();
    components::require(!s.playing, "A cut scene is already playing.");
    // Checked before anything starts: the camera's return at the end could not refuse it
    // without leaving the caller unanswered.
    components::require(script.ignoreReanchoring || (std::isfinite(script.reanchorTime) && script.reanchorTime > 0),
                        "The cutScene's reanchorTime must be a speed above 0.");
    s.scope = std::make_unique<components::Scope>();
    components::Scope& scope = *s.scope;

    components::LayoutParams layoutParams;
    layoutParams.parent = script.parent;
    s.display.layout = components::AbsoluteLayout::create(layoutParams);
    // The layout is captured by value because the state has dropped its own pointer by the time
    // the scope ends.
    scope.keep(platform::Subscription([layout = s.display.layout] { layout->remove(); }));
    for (const std::string& file : script.imagesFilesForPreload) {
        components::ImageParams preload;
        preload.file = file;
        preload.width = 1;
        preload.height = 1;
        preload.x = -100;
        preload.y = -100;
        preload.visible = false;
        preload.parent = s.display.layout;
        components::Image::create(preload);
    }
    components::RectangleParams capturer;
    capturer.width = utils::Screen::width();
    capturer.height = utils::Screen::height();
    capturer.left = utils::Screen::left();
    capturer.top = utils::Screen::top();
    capturer.alpha = 0;
    // At alpha 0 the rectangle would otherwise not be touchable, and touches would reach the level
    // underneath.
    capturer.touchableWhenInvisible = true;
    capturer.onTouch = [](const platform::TouchEvent&) { return true; };
    capturer.parent = s.display.layout;
    s.display.touchCapturer = components::Rectangle::create(capturer);

    if (script.pauseWorld) World::pause();
    s.ignoreReanchoring = script.ignoreReanchoring;
    s.reanchorSpeed = script.reanchorTime;
    // Set together with the token before `onStarted` runs, so that callback can already end the
    // cut scene through `stop`.
    s.playing = true;
    s.alive = std::make_shared<const int>(0);
    s.startedTime = components::services::clock().milliseconds();
    s.onComplete = std::move(script.onComplete);
    // Moved out along with `onComplete` before the script itself is moved into the state. As a
    // local it also survives a callback that ends the cut scene.
    const std::function<void()> onStarted = std::move(script.onStarted);
    s.script = std::move(script);
    if (onStarted) {
        const std::weak_ptr<const int> alive = s.alive;
        onStarted();
        // The state has been reset by then; going on would put up a Skip button and handlers for a
        // cut scene that is over.
        if (alive.expired()) return;
    }
    Camera::suspendAnchoring();

    SceneCommon::CommonButtonParams skip;
    skip.caption = services::StringsService::getString("buttons.skip");
    skip.listener = [] { stop(); };
    skip.parent = s.display.layout;
    skip.isBack = true;
    s.display.skipButton = SceneCommon::renderCommonButton(skip);
    scope.keep(platform::Subscription([button = s.display.skipButton] { button->destroy(); }));
    placeSkipButton();

    if (platform::Runtime* runtime = utils::runningGame().runtime()) {
        scope.keep(runtime->onOrientation([](platform::Orientation orientation) {
            if (SceneCommon::isValidOrientationChange(orientation)) orientationChanged();
        }));
    }
    listenToControllers(scope);
    // Before the first action: an action that ends the cut scene at once takes the handler with it.
    scope.keep(std::shared_ptr<const void>(SceneCommon::addBackHandler([] {
        stop();
        return true;
    })));
    executeNextAction(0);
}

void stop() {
    State& s = state();
    if (!s.playing) return;
    // Typing and panning are halted while the state still describes them, and before `complete`
    // sends the camera back to its anchor.
    endTyping();
    haltPan();
    removeDisplayLayout();
    complete();
}

void abandon() {
    State& s = state();
    if (!s.playing) return;
    // Clearing the callback and ignoring reanchoring make `complete` return before it touches the
    // camera, and the cleared `panning` flag keeps `haltPan` away from it too.
    s.onComplete = {};
    s.ignoreReanchoring = true;
    s.panning = false;  // a pan in flight ends with its camera and is never heard of again
    stop();
}

bool isPlaying() { return state().playing; }

std::optional<double> startedTime() {
    const State& s = state();
    if (!s.playing) return std::nullopt;
    return s.startedTime;
}

const CutSceneDisplay& display() { return state().display; }

}  // namespace engine::CutScene
