/*
 * Gives the screens their back handling, the reload on a landscape turn, and the common menu
 * button and background. init stores the services first; one key listener then offers each key
 * event to the handlers that have begun listening, while the B button reaches each handler through
 * its own registration. Handlers are held by weak pointers, apart from the program-wide one, so
 * each lasts as long as its owner keeps it. Back handling and orientation listening share one
 * State, fetched from the running game.
 */
#include "scripts/scenes/common.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "scripts/controls/game_controller.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/uuid.h"
#include "scripts/utils/running_game.h"

namespace SceneCommon {

namespace {

struct State {
    std::unique_ptr<Services> services;
    // Live handlers, oldest first; their owners hold them.
    std::vector<std::weak_ptr<BackHandle>> backHandles;
    // Handlers whose key listener hears keys, oldest first.
    std::vector<std::weak_ptr<BackHandle>> keyListening;
    // The one strong reference kept here; without it the program-wide handler would end as soon as
    // it was added.
    BackHandlePtr programHandle;
    platform::Subscription backKey;
    std::optional<platform::Orientation> lastValidOrientationType;
    // Keyed by the scene's address, so a scene must take its entry out on exit.
    std::map<const platform::Scene*, platform::Subscription> orientationHandlers;
};

State& state() { return utils::runningGame().state<State>(); }

// No name means no key listener: on other platforms a handler hears only the B button.
std::optional<std::string> backKeyName() {
    const auto& flags = utils::Platform::flags();
    if (flags.IS_ANDROID) return "back";
    if (flags.IS_SIMULATOR) return "deleteBack";
    return std::nullopt;
}

// The platform stops offering a key at the first listener that takes it, so the back handlers
// share one listener that offers it to each of them: the program-wide handler, which takes it
// on every screen but the title, then does not hide it from the screen's own handler.
bool offerBackKey(const platform::KeyEvent& event) {
    // A copy, because a handler may add or remove handlers while it runs, which would change the
    // stored list under the loop.
    const std::vector<std::weak_ptr<BackHandle>> listening = state().keyListening;
    bool handled = false;
    for (const std::weak_ptr<BackHandle>& weak : listening) {
        // Holding the handle here keeps it alive through its own listener, even if that listener
        // makes the owner let go of it.
        const BackHandlePtr handle = weak.lock();
        if (!handle || !handle->keyListening) continue;  // removed meanwhile
        // The listener stands before `||` so that it runs even when an earlier one took the key;
        // the other way round, the first true would silence the rest.
        handled = handle->keyListener(event) || handled;
    }
    return handled;
}

// Stops a handler from hearing anything; its owner may still hold it.
void end(BackHandle& handle) {
    State& s = state();
    // Each step clears what it ends, so a second call, such as the destructor's after
    // removeBackHandler, finds nothing left to undo.
    if (handle.gameControllerId) GameController::unregisterId(*handle.gameControllerId);
    handle.gameControllerId.reset();
    // A handler ended before its timer fires must not start listening afterwards.
    if (handle.registrationTimer && s.services) s.services->timers.cancel(handle.registrationTimer);
    handle.registrationTimer = {};
    handle.keyListening = false;
    // Expired entries go too: when the destructor calls this, the handle's own weak pointers have
    // already expired and can no longer be matched by address.
    const auto endedOrThis = [&handle](const std::weak_ptr<BackHandle>& weak) {
        const BackHandlePtr live = weak.lock();
        return !live || live.get() == &handle;
    };
    std::erase_if(s.backHandles, endedOrThis);
    std::erase_if(s.keyListening, endedOrThis);
}

}  // namespace

BackHandle::~BackHandle() { end(*this); }

void init(Services services) {
    // Must come before the services are replaced, since pending registrations are cancelled
    // through the timers that hold them.
    clearAllBackHandlers();
    State& s = state();
    s.orientationHandlers.clear();
    s.backKey.reset();
    s.services = std::make_unique<Services>(std::move(services));
    // With the present side stored, a first report of that same side reloads nothing.
    s.lastValidOrientationType = s.services->deviceOrientation;
    s.backKey = s.services->events.addKeyListener([](platform::KeyEvent& e) { return offerBackKey(e); });
}

platform::SceneManager* sceneManager() {
    const State& s = state();
    return s.services ? s.services->scenes : nullptr;
}

BackHandlePtr addBackHandler(BackAction onBack) {
    State& s = state();
    auto handle = std::make_shared<BackHandle>();
    const std::optional<std::string> backKey = backKeyName();
    std::weak_ptr<BackHandle> weak = handle;

    if (GameController::isControllerConnected()) {
        handle->gameControllerId = BACK_ID_PREFIX + utils::UUID::getUUID();
        GameController::registerListener(
            *handle->gameControllerId, GameController::EventType::B_BUTTON, [weak, onBack, backKey](GameController::Payload) {
                // On Android, letting go of "back" with the key listener on gives a dispatching
                // key equal to backKey, so B stays quiet and onBack runs once, from the key. While
                // the registration is still pending, keyListening is false and B answers.
                const auto self = weak.lock();
                // The back key raises B too; the key listener answers that press.
                const bool keyAnswers = self && self->keyListening && backKey &&
                                        GameController::dispatchingKey() == *backKey;
                if (!keyAnswers) onBack();
                return false;  // every live handler hears the B button
            });
    }

    // Before init there are no timers to register through, so a handler made then gets no key
    // listener.
    if (backKey && s.services) {
        handle->keyListener = [onBack, key = *backKey](const platform::KeyEvent& event) {
            // Only the release acts, so one press and release runs the action once; other phases
            // and keys are left to whoever else listens.
            if (event.keyName != key || event.phase != platform::KeyPhase::up) return false;
            return onBack();
        };
        // The timer holds a weak pointer, so a pending registration does not keep the handle alive
        // past its owner.
        handle->registrationTimer = s.services->timers.performWithDelay(0, [weak](const platform::TimerEvent&) {
            const auto self = weak.lock();
            if (!self) return;
            self->registrationTimer = {};
            self->keyListening = true;
            state().keyListening.push_back(weak);
        });
    }

    s.backHandles.push_back(handle);
    return handle;
}

void removeBackHandler(const BackHandlePtr& backHandle) {
    if (backHandle) end(*backHandle);
}

void clearAllBackHandlers() {
    // A copy, because end() erases from the stored list.
    const std::vector<std::weak_ptr<BackHandle>> live = state().backHandles;
    for (const std::weak_ptr<BackHandle>& weak : live) {
        if (const BackHandlePtr handle = weak.lock()) {
            utils::log.debug("remove old back handle");
            end(*handle);
        }
    }
    state().programHandle.reset();
}

std::size_t liveBackHandlerCount() {
    return static_cast<std::size_t>(std::ranges::count_if(state().backHandles, [](const auto& weak) { return !weak.expired(); }));
}

void addProgramBackHandler() {
    clearAllBackHandlers();
    state().programHandle = addBackHandler([] {
        // With no scene manager to ask, the key counts as handled.
        const platform::SceneManager* scenes = sceneManager();
        return !scenes || scenes->currentSceneName() != TITLE_SCENE;
    });
}

bool isValidOrientationChange(platform::Orientation orientation) {
    using platform::Orientation;
    if (orientation != Orientation::landscapeLeft && orientation != Orientation::landscapeRight) return false;
    State& s = state();
    // With landscapeRight stored, a turn to landscapeLeft is accepted and stored. Going on to
    // portrait and back to landscapeLeft is then no change, because portrait left the stored side
    // alone.
    if (s.lastValidOrientationType == orientation) return false;
    s.lastValidOrientationType = orientation;
    return true;
}

void orientationEnterSceneHandler(platform::Scene& scene) {
    State& s = state();
    if (!s.services || !s.services->onOrientation) return;
    // A scene that enters again replaces its earlier subscription instead of adding a second.
    s.orientationHandlers[&scene] = s.services->onOrientation([](platform::Orientation orientation) {
        platform::SceneManager* scenes = sceneManager();
        // The check also stores the new side, so if several scenes are listening, the first
        // accepts the turn and the others find the side unchanged: one turn, one reload.
        if (isValidOrientationChange(orientation) && scenes) scenes->reloadScene();
    });
}

void orientationExitSceneHandler(platform::Scene& scene) { state().orientationHandlers.erase(&scene); }

controls::ButtonPtr renderCommonButton(const CommonButtonParams& params) {
    const double height = COMMON_BUTTON_DEFAULTS.height;
    const double width = params.width.value_or(COMMON_BUTTON_DEFAULTS.width);
    controls::ButtonParams p;
    p.backgrounds = controls::ButtonBackgrounds{.up = COMMON_BUTTON_DEFAULTS.up,
                                                .down = COMMON_BUTTON_DEFAULTS.down,
                                                .disabled = COMMON_BUTTON_DEFAULTS.disabled};
    p.width = width;
    p.height = height;
    components::TextParams label;
    label.text = params.caption;
    label.color = components::ColorList{255, 255, 255};
    label.fontSize = 14;
    label.highlightColor = components::ColorList{0, 0, 0, 128};
    label.shadowColor = components::ColorList{0, 0, 0, 0};
    p.label = label;
    p.parent = params.parent;
    p.x = params.x;
    p.left = params.left;
    p.right = params.right;
    p.y = params.y;
    p.top = params.top;
    p.bottom = params.bottom;
    p.disabled = params.disabled;
    p.onRelease = params.listener;
    p.soundId = controls::chooseButtonPressSound();

    if (GameController::isControllerConnected()) {
        // For the height of 25 the picture is 22.5 square, centred at 12.5, its right edge on the
        // button's.
        const double size = 0.9 * height;
        auto indicator = [&](GameController::EventType button, bool showOnFocus) {
            std::optional<controls::ButtonImageParams> image;
            const std::optional<std::string> file = GameController::getButtonImage(button);
            // A button without a picture for this controller simply gets no indicator.
            if (!file) return image;
            image.emplace();
            image->image.file = *file;
            image->image.width = size;
            image->image.height = size;
            image->image.right = width;
            image->image.y = height / 2;
            image->showOnFocus = showOnFocus;
            return image;
        };
        if (params.isBack)
            if (auto b = indicator(GameController::EventType::B_BUTTON, false)) p.images.push_back(*b);
        if (auto a = indicator(GameController::EventType::A_BUTTON, !params.alwaysShowButtonIndicator))
            p.images.push_back(*a);
    }
    return controls::Button::create(p);
}

std::shared_ptr<components::Image> renderBackground(const components::ComponentPtr& layout) {
    components::ImageParams p;
    p.file = "images/common/background.png";
    p.width = utils::Screen::width();
    // The content area follows the device's aspect, so it reaches from the screen's origin to its
    // bottom edge.
    p.height = utils::Screen::bottom();
    p.x = utils::Screen::centerX();
    p.top = utils::Screen::top();
    p.parent = layout;
    return components::Image::create(p);
}

}  // namespace SceneCommon
