/*
 * Converts content positions, key names and controller states into the form SDL expects. The
 * touch, key and mouse functions each fill one SDL_Event and queue it through push, which turns a
 * refusal into an exception; nothing reacts until the queue is read. The controller class builds
 * no events itself: it registers a virtual device, changes its state and leaves SDL to report the
 * differences. Positions are mapped with the viewport as it stands at the call, so an event
 * already queued does not follow a later change of it.
 */
#include "platform/runtime/synthetic_events.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/runtime/runtime.h"
#include "platform/runtime/sdl_event_hook.h"

namespace platform {

namespace {

// The touch device synthetic fingers belong to.
constexpr SDL_TouchID SYNTHETIC_TOUCH_DEVICE = 0x5e57;

// SDL copies the event into its queue, so callers may pass a local. Only a negative result throws:
// zero means an event filter dropped the event, which is not an error.
void push(SDL_Event& event) {
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(std::string("SDL refused an event: ") + SDL_GetError());
}

}  // namespace

// Content units become pixels through the viewport's scale and offset, then a fraction of the
// pixel size, since SDL finger positions are normalised. With offsetX 0, scale 2 and pixelWidth
// 1080, x = 270 gives 540 / 1080 = 0.5. Points outside the window are not clamped and give
// fractions below 0 or above 1.
void pushTouch(Runtime& runtime, TouchPhase phase, double x, double y, int id) {
    SDL_Event event{};
    // A cancelled touch carries only its id, so x and y are ignored. The id must be the one used
    // when the touch began, or listeners cannot match the two.
    if (phase == TouchPhase::cancelled) {
        event.type = touchCancelledEventType();
        event.user.windowID = SDL_GetWindowID(runtimeWindow(runtime));
        event.user.code = id;
        push(event);
        return;
    }
    const Viewport& v = runtime.viewport();
    event.type = phase == TouchPhase::began ? SDL_FINGERDOWN : phase == TouchPhase::moved ? SDL_FINGERMOTION : SDL_FINGERUP;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = SYNTHETIC_TOUCH_DEVICE;
    event.tfinger.fingerId = id;
    event.tfinger.x = static_cast<float>((v.offsetX + x * v.scale) / v.pixelWidth);
    event.tfinger.y = static_cast<float>((v.offsetY + y * v.scale) / v.pixelHeight);
    event.tfinger.pressure = phase == TouchPhase::ended ? 0.0f : 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(runtimeWindow(runtime));
    push(event);
}

void pushKey(Runtime& runtime, std::string_view keyName, bool down, bool repeat) {
    // A string_view need not end in a zero byte, which SDL's C interface requires, hence the copy.
    const std::string name(keyName);
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) throw std::invalid_argument("no such key: \"" + name + "\"");
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.timestamp = SDL_GetTicks();
    event.key.windowID = SDL_GetWindowID(runtimeWindow(runtime));
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    // The scancode is looked up from the key through the current keyboard layout, so listeners
    // that read either field see the same key.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    push(event);
}

void pushMouse(Runtime& runtime, MouseAction action, double x, double y, MouseButton button) {
    SDL_Window* window = runtimeWindow(runtime);
    const Viewport& v = runtime.viewport();
    // Starting from the pixel size makes the ratio below 1 should SDL leave the sizes unwritten.
    // Otherwise a window 720 units wide with 1440 pixels halves pixel positions: x = 100 at scale
    // 2 and offset 0 is pixel 200 and window unit 100.
    int windowWidth = v.pixelWidth, windowHeight = v.pixelHeight;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Mouse positions are in window units, which a high-density screen draws with more pixels.
    const int wx = static_cast<int>(std::lround((v.offsetX + x * v.scale) * windowWidth / v.pixelWidth));
    const int wy = static_cast<int>(std::lround((v.offsetY + y * v.scale) * windowHeight / v.pixelHeight));
    SDL_Event event{};
    if (action == MouseAction::moved) {
        event.type = SDL_MOUSEMOTION;
        event.motion.timestamp = SDL_GetTicks();
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = wx;
        event.motion.y = wy;
    } else {
        event.type = action == MouseAction::down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.timestamp = SDL_GetTicks();
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = button == MouseButton::left     ? SDL_BUTTON_LEFT
                              : button == MouseButton::middle ? SDL_BUTTON_MIDDLE
                                                              : SDL_BUTTON_RIGHT;
        event.button.state = action == MouseAction::down ? SDL_PRESSED : SDL_RELEASED;
        // Each press counts as a single click, however quickly presses follow one another.
        event.button.clicks = 1;
        event.button.x = wx;
        event.button.y = wy;
    }
    push(event);
}

// The device index is good only right after attaching; later calls go through the open joystick
// handle.
struct VirtualController::Impl {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    std::map<int, int> hatDirections;  // the directions held, by hat
};

VirtualController::VirtualController(const std::string& name, int axes, int buttons, int hats)
    : impl_(std::make_unique<Impl>()) {
    SDL_VirtualJoystickDesc desc{};
    // SDL checks this version and refuses a description whose layout it does not know.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = static_cast<Uint16>(axes);
    desc.nbuttons = static_cast<Uint16>(buttons);
    desc.nhats = static_cast<Uint16>(hats);
    desc.name = name.c_str();
    impl_->deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (impl_->deviceIndex < 0) throw std::runtime_error(std::string("SDL could not add a controller: ") + SDL_GetError());
    impl_->joystick = SDL_JoystickOpen(impl_->deviceIndex);
    if (!impl_->joystick) {
        // The destructor does not run for an object whose constructor throws, so the attached
        // device has to be taken out here.
        SDL_JoystickDetachVirtual(impl_->deviceIndex);
        throw std::runtime_error(std::string("SDL could not open the controller: ") + SDL_GetError());
    }
}

VirtualController::~VirtualController() {
    // The instance id stays the same for the device's whole life, but it can only be asked for
    // while the joystick is open, so it is read before closing.
    const SDL_JoystickID id = SDL_JoystickInstanceID(impl_->joystick);
    SDL_JoystickClose(impl_->joystick);
    // The device index may have moved as other devices came and went.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

int VirtualController::instanceId() const { return SDL_JoystickInstanceID(impl_->joystick); }

void VirtualController::setAxis(int axis, double value) {
    // The negative side of a signed 16-bit axis reaches one step further than the positive side,
    // so each has its own factor: -1 gives -32768, 1 gives 32767 and 0 stays 0. Without the clamp,
    // larger values would not fit the cast.
    const double clamped = std::clamp(value, -1.0, 1.0);
    SDL_JoystickSetVirtualAxis(impl_->joystick, axis,
                               static_cast<Sint16>(std::lround(clamped < 0 ? clamped * 32768 : clamped * 32767)));
}

void VirtualController::setButton(int button, bool down) {
    SDL_JoystickSetVirtualButton(impl_->joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualController::setHatDirection(int hat, int direction, bool down) {
    // A hat not used before starts at 0, which is centred. SDL takes the whole hat as one bit
    // mask, so the held directions are kept here: up (1) and then right (2) send 3, and releasing
    // up sends 2.
    int& held = impl_->hatDirections[hat];
    held = down ? held | direction : held & ~direction;
    SDL_JoystickSetVirtualHat(impl_->joystick, hat, static_cast<Uint8>(held));
}

}  // namespace platform
