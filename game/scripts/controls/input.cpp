/*
 * Turns keys, controller events or on-screen touches into one stream of input events for
 * registered listeners. init picks a source, whose handlers call steer and pressFire for lasting
 * input, or deliver directly for momentary input such as aiming and charging. steer and pressFire
 * first record what the player holds, then call deliver, which drops the event while paused and
 * otherwise notes what the listeners heard. resume compares the two records through catchUp. All
 * of it shares one State, and tearDownSource must run before another source is set up.
 */
#include "scripts/controls/input.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/signal.h"
#include "scripts/components/assertion.h"
#include "scripts/components/composite.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/fire_button.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/joystick.h"
#include "scripts/controls/key_events.h"
#include "scripts/controls/key_movement.h"
#include "scripts/globals.h"
#include "scripts/services/settings.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/running_game.h"

namespace InputControl {

namespace {

namespace Screen = utils::Screen;
using platform::TouchPhase;

constexpr double CORNER_OFFSET = 25;
constexpr double GRABBER_OFFSET_PER_SIZE = 1.5;

enum class Source { none, keyboard, controller, onScreen };

// How the hero is steered: the movement asked for (none: standing) and whether fire is held.
struct Steering {
    std::optional<double> move;
    bool fire = false;
    Payload firePayload;
};

// Belongs to the running game and is reached through state(). The sticks and the fire button exist
// only with the on-screen source and the aim area only with some setups, so code outside the setup
// functions tests these pointers before use.
struct State {
    std::array<std::vector<Listener>, INPUT_TYPE_COUNT> listeners;
    bool paused = false;
    Source source = Source::none;
    bool aimWithoutFire = false;
    bool joystickAim = true;
    bool joystickFire = true;
    std::set<std::string, std::less<>> heldKeys;
    platform::Subscription keyListener;
    std::unique_ptr<controls::JoystickControl> moveStick, aimStick;
    std::unique_ptr<controls::FireButton> fireButton;
    std::shared_ptr<components::Rectangle> aimCapturer;
    // Touches that fired through the aim area: whichever object hears their end releases fire.
    std::set<int> firingTouches;
    // What the player holds, as the source last told it (paused or not), and what the listeners
    // last heard: a resume delivers the difference.
    Steering held, heard;
};

State& state() { return utils::runningGame().state<State>(); }

// The one gate to the listeners. The record in `heard` is written only past the pause check, so
// during a pause it keeps the last thing the listeners were really told.
void deliver(InputType type, Payload payload = std::nullopt) {
    State& s = state();
    if (s.paused) return;
    switch (type) {
        // Only movement and fire last, so only they are recorded; a rotation, charge or grab
        // dropped in a pause is not made up for later.
        case InputType::MOVED: s.heard.move = payload; break;
        case InputType::STOPPED: s.heard.move.reset(); break;
        case InputType::FIRED_DOWN: s.heard.fire = true; break;
        case InputType::FIRED_UP: s.heard.fire = false; break;
        default: break;
    }
    // A listener may register another; it hears the next event.
    const std::vector<Listener> listeners = s.listeners[static_cast<int>(type)];
    for (const Listener& listener : listeners) listener(payload);
}

// The source's movement: an angle, or none for standing.
void steer(std::optional<double> angle) {
    // Recorded before deliver, which may drop the event: this is how a change made during a pause
    // is still known at resume.
    state().held.move = angle;
    if (angle)
        deliver(InputType::MOVED, *angle);
    else
        deliver(InputType::STOPPED);
}

// The source's fire control pressed or released.
void pressFire(bool down, Payload value = std::nullopt) {
    State& s = state();
    s.held.fire = down;
    s.held.firePayload = value;
    deliver(down ? InputType::FIRED_DOWN : InputType::FIRED_UP, value);
}

// Input comes back as the player holds it now: a movement held through the pause, or begun
// while it lasted, steers at once, and a fire released meanwhile is released. Auto-fire ended
// with the pause, so a fire still held is pressed again.
void catchUp() {
    // A copy, because the listeners called below may lead to new input that changes the record.
    const Steering now = state().held;
    // Moving at 90 before the pause and holding 180 now sends MOVED with 180; the same angle, or
    // standing both times, sends nothing.
    if (now.move != state().heard.move) steer(now.move);
    // Sent even when the listeners last heard a press, so they can get FIRED_DOWN twice with no
    // FIRED_UP between.
    if (now.fire)
        pressFire(true, now.firePayload);
    else if (state().heard.fire)
        pressFire(false, now.firePayload);
}

bool onKey(const platform::KeyEvent& event) {
    State& s = state();
    const bool down = event.phase == platform::KeyPhase::down;
    if (event.keyName == "space") {
        pressFire(down);
    } else if (event.keyName == "g") {
        // Grab and charge act on the press; their release is ignored.
        if (down) deliver(InputType::GRABBED);
    } else if (event.keyName == "e") {
        if (down) deliver(InputType::CHARGED);
    } else {
        if (down)
            s.heldKeys.insert(event.keyName);
        else
            s.heldKeys.erase(event.keyName);
        // The angle comes from the whole set of keys still down, so letting go of one of two
        // leaves the other to steer. Any key not handled above ends up here, and steer sends its
        // event even if the angle is unchanged.
        steer(controls::movementAngle(s.heldKeys));
    }
    return false;
}

void releaseFire(int touchId) {
    // erase returns 0 for a touch that did not fire or was already handled, so when both the stick
    // and the aim area hear a touch end, the later one does nothing.
    if (state().firingTouches.erase(touchId)) pressFire(false);
}

// The whole-screen aim area: aims at every touch from the screen's centre, fires while a touch
// that began on it lasts, and passes every touch on to what lies beneath. While paused it only
// keeps count of what is held, for the resume.
bool onAimCapture(const platform::TouchEvent& event) {
    State& s = state();
    const bool last = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
    // Sent in every phase, the end included; a touch straight to the right of the centre gives 0
    // and one straight below gives 90.
    deliver(InputType::ROTATED, utils::Geometry::degreesBetweenCoordinates(Screen::centerX(), Screen::centerY(),
                                                                           event.x, event.y));
    if (event.phase == TouchPhase::began && !s.aimWithoutFire) {
        s.firingTouches.insert(event.id);
        pressFire(true);
    } else if (last) {
        s.firingTouches.erase(event.id);
        // Does not look at aimWithoutFire, so a touch that began firing before the flag was
        // switched on still releases fire.
        pressFire(false);
    }
    return false;
}

void addAimCapturer(const components::ComponentPtr& layout) {
    components::RectangleParams params;
    params.parent = layout;
    params.left = Screen::left();
    params.top = Screen::top();
    params.width = Screen::width();
    params.height = Screen::height();
    params.color = components::ColorList{0, 0, 0, 0};
    // The fill is fully transparent, so the rectangle has to ask for touches explicitly.
    params.touchableWhenInvisible = true;
    params.onTouch = onAimCapture;
    State& s = state();
    s.aimCapturer = components::Rectangle::create(params);
    s.aimCapturer->display.primaryObject->name = "aimCapturer";
}

void setUpKeyboard(const components::ComponentPtr& layout) {
    // Needed because the aim area, which takes the mouse, is placed in the layout. Checked before
    // the state is changed.
    components::require(layout != nullptr, "Simulator input requires a layout.");
    State& s = state();
    s.source = Source::keyboard;
    s.keyListener = controls::KeyEvents::events().addKeyListener([](platform::KeyEvent& e) { return onKey(e); });
    addAimCapturer(layout);
}

void forward(GameController::EventType from, std::function<void(Payload)> to) {
    // Registered under the shared id, so tearDownSource can remove all of these listeners with one
    // call.
    GameController::registerListener(LISTENER_ID, from, [to = std::move(to)](GameController::Payload payload) {
        to(payload);
        return false;  // later controller listeners still hear it
    });
}

// For events with no lasting state: it goes straight to deliver and leaves `held` alone. Fire and
// movement must use the other overload with pressFire or steer, or a resume would not know about
// them.
void forward(GameController::EventType from, InputType to) {
    forward(from, [to](Payload payload) { deliver(to, payload); });
}

void setUpController() {
    using GameController::EventType;
    state().source = Source::controller;
    forward(EventType::RIGHT_TRIGGER_DOWN, [](Payload value) { pressFire(true, value); });
    forward(EventType::RIGHT_TRIGGER_UP, [](Payload value) { pressFire(false, value); });
    forward(EventType::LEFT_JOYSTICK_MOVED, [](Payload angle) { steer(angle); });
    forward(EventType::LEFT_JOYSTICK_STOPPED, [](Payload) { steer(std::nullopt); });
    forward(EventType::RIGHT_JOYSTICK_MOVED, InputType::ROTATED);
    forward(EventType::LEFT_SHOULDER_BUTTON, InputType::CHARGED);
    forward(EventType::A_BUTTON, InputType::GRABBED);
}

// The button is placed from the aim stick's centre, so the stick has to exist whenever the button
// does, and has to be moved first.
void placeFireButton() {
    State& s = state();
    if (!s.fireButton) return;
    const platform::Point centre = s.aimStick->view()->getGlobalCoordinates();
    s.fireButton->place(centre.x, centre.y);
}

// Builds both sticks before the fire button, which takes its measurements from them. The callbacks
// read the state when they run, so setAimWithoutFire applies to the next touch without a new init.
void setUpOnScreen(const components::ComponentPtr& layout) {
    components::require(layout != nullptr, "Virtual input requires a layout.");
    State& s = state();
    s.source = Source::onScreen;

    s.moveStick = std::make_unique<controls::JoystickControl>(controls::JoystickParams{
        .hAlign = "left",
        .parent = layout,
        .onRotation = [](double angle) { steer(angle); },
        .onRelease = [] { steer(std::nullopt); },
        .onDoubleTap = [] { deliver(InputType::CHARGED); },
        // The aim area above the stick saw this touch begin and may have fired for it.
        .onTouchFinished = [](const platform::TouchEvent& e) { releaseFire(e.id); },
    });

    s.aimStick = std::make_unique<controls::JoystickControl>(controls::JoystickParams{
        .hAlign = "right",
        .parent = layout,
        .onRotation = [](double angle) { deliver(InputType::ROTATED, angle); },
        .onTouchDown =
            [] {
                const State& st = state();
                if (!st.aimWithoutFire && st.joystickFire) pressFire(true);
            },
        .onTouchUp =
            [] {
                // Tests joystickFire but not aimWithoutFire: if the latter is switched on while
                // the stick is held, the fire it started is still released.
                if (state().joystickFire) pressFire(false);
            },
    });

    // With the aim stick switched off it is still created and only hidden, since the fire button
    // needs its radius and position; the aim area takes over the aiming.
    if (!s.joystickAim) {
        s.aimStick->hide();
        addAimCapturer(layout);
    }

    s.fireButton = std::make_unique<controls::FireButton>(controls::FireButtonParams{
        .parent = layout,
        .besideAimStick = s.joystickAim,
        .moveRadius = s.moveStick->getRadius(),
        .aimRadius = s.aimStick->getRadius(),
        .onDown = [] { pressFire(true); },
        .onUp = [] { pressFire(false); },
    });
    placeFireButton();
    // Comes last, so that the fire button, added after the stick, does not end up in front of it.
    s.aimStick->toFront();
}

// Can run with any source or none. Listeners, `paused` and aimWithoutFire are left as they are.
void tearDownSource() {
    State& s = state();
    if (s.source == Source::controller) GameController::unregisterId(LISTENER_ID);
    s.keyListener.reset();
    s.heldKeys.clear();
    s.moveStick.reset();
    s.aimStick.reset();
    s.fireButton.reset();
    // Taken off the display explicitly: ownership is shared, so dropping this pointer alone need
    // not end the rectangle.
    if (s.aimCapturer) s.aimCapturer->remove();
    s.aimCapturer.reset();
    s.firingTouches.clear();
    // Cleared without sending events, so listeners hear neither STOPPED nor FIRED_UP for input
    // held at this moment.
    s.held = {};
    s.heard = {};
    s.source = Source::none;
}

// True when init would choose the keyboard or a controller. It asks afresh at each call instead of
// reading `source`, so connecting a controller during a level changes the answer without a new
// init.
bool cornerRule() {
    const bool forced = Globals::isDebugOn(&Globals::DebugFlags::forceVirtualInput);
    return !forced && (utils::Platform::flags().IS_SIMULATOR || GameController::isControllerConnected());
}

}  // namespace

const char* inputTypeName(InputType type) {
    switch (type) {
        case InputType::MOVED: return "MOVED";
        case InputType::STOPPED: return "STOPPED";
        case InputType::ROTATED: return "ROTATED";
        case InputType::FIRED_DOWN: return "FIRED_DOWN";
        case InputType::FIRED_UP: return "FIRED_UP";
        case InputType::CHARGED: return "CHARGED";
        case InputType::GRABBED: return "GRABBED";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

void init(const InitParams& params) {
    namespace Settings = services::SettingsService;
    State& s = state();
    tearDownSource();
    // Both settings are read here and kept, so a change to them takes effect at the next init.
    s.joystickAim = Settings::get(Settings::Setting::JOYSTICK_AIM, true);
    s.joystickFire = Settings::get(Settings::Setting::JOYSTICK_FIRE, true);
    s.aimWithoutFire = params.aimWithoutFire == true;
    const bool forced = Globals::isDebugOn(&Globals::DebugFlags::forceVirtualInput);
    if (!forced && utils::Platform::flags().IS_SIMULATOR)
        setUpKeyboard(params.layout);
    else if (!forced && GameController::isControllerConnected())
        setUpController();
    else
        setUpOnScreen(params.layout);
}

void registerListener(InputType type, Listener listener) {
    components::require(static_cast<bool>(listener), "An input listener must be a function.");
    state().listeners[static_cast<int>(type)].push_back(std::move(listener));
}

// The source keeps running and the aim area stays in place; only deliver stops passing events on.
void pause() {
    State& s = state();
    s.paused = true;
    if (s.moveStick) s.moveStick->hide();
    if (s.aimStick) s.aimStick->hide();
    if (s.fireButton) s.fireButton->hide();
}

void resume() {
    State& s = state();
    // Cleared before catchUp, whose events deliver would otherwise drop. The old value matters
    // too: a resume without a pause must not press a held fire again.
    const bool wasPaused = std::exchange(s.paused, false);
    if (s.moveStick) s.moveStick->show();
    if (s.aimStick && s.joystickAim) s.aimStick->show();
    if (s.fireButton) s.fireButton->show();
    if (wasPaused) catchUp();
}

bool isPaused() { return state().paused; }

void destroy() {
    // A deliver under way works on its own copy of the list, so listeners left in that copy are
    // still called.
    for (auto& list : state().listeners) list.clear();
    tearDownSource();
}

void reposition() {
    State& s = state();
    if (s.aimCapturer) {
        // The size is set before the centre, so the area ends up centred at its new size.
        s.aimCapturer->setWidth(Screen::width());
        s.aimCapturer->setHeight(Screen::height());
        s.aimCapturer->setX(Screen::centerX());
        s.aimCapturer->setY(Screen::centerY());
    }
    if (s.moveStick) s.moveStick->reposition();
    if (s.aimStick) s.aimStick->reposition();
    // After the aim stick has moved, because the button's place is read from it.
    placeFireButton();
}

void setAimWithoutFire(bool value) { state().aimWithoutFire = value; }
bool isAimWithoutFire() { return state().aimWithoutFire; }

platform::Point getAmmoPosition(double size) {
    const State& s = state();
    if (cornerRule() || !s.fireButton) return {CORNER_OFFSET, Screen::top() + CORNER_OFFSET};
    const platform::Point fire = s.fireButton->upImageCentre();
    // With the right edge at 800, size 40, and a button image 100 high centred at y 400, this
    // gives x 780 and y 330: flush with the edge, its bottom at the image's top, 350.
    return {Screen::right() - size / 2, fire.y - s.fireButton->imageSide() / 2 - size / 2};
}

platform::Point getGrabberPosition(double size) {
    const State& s = state();
    // Also the answer while there is no fire button, as before init or after destroy.
    if (cornerRule() || !s.fireButton) return {CORNER_OFFSET, Screen::top() + GRABBER_OFFSET_PER_SIZE * size};
    const platform::Point fire = s.fireButton->upImageCentre();
    // With the numbers used for the ammo control, x is 740 and y 330: the grab control spans 720
    // to 760 and the ammo control 760 to 800, side by side.
    return {Screen::right() - GRABBER_OFFSET_PER_SIZE * size, fire.y - s.fireButton->imageSide() / 2 - size / 2};
}

void reset() {
    destroy();
    State& s = state();
    // destroy leaves these two flags alone, so they are put back here.
    s.paused = false;
    s.aimWithoutFire = false;
}

}  // namespace InputControl
