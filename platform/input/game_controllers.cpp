/*
 * Keeps the list of open controllers in step with SDL and turns SDL's controller events into key
 * and axis events. Controllers enter through open(), either on an SDL "added" event or when
 * devices() scans, and leave through close(). Both paths may meet the same controller, so it is
 * recognised by its joystick instance id. The layout chosen at opening decides the axis numbers
 * used in motion events and in the device list alike.
 */
#include "platform/input/game_controllers.h"

#include <algorithm>

namespace platform {

const char* controllerButtonKeyName(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonA";
        case SDL_CONTROLLER_BUTTON_B: return "buttonB";
        case SDL_CONTROLLER_BUTTON_X: return "buttonX";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonY";
        case SDL_CONTROLLER_BUTTON_BACK: return "buttonSelect";
        case SDL_CONTROLLER_BUTTON_START: return "buttonStart";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "buttonMode";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulderButton1";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulderButton1";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftJoystickButton";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightJoystickButton";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
        default: return "";
    }
}

// Triggers give 0 to 1 and sticks -1 to 1. A stick at -16384 gives -0.5, while a trigger below
// zero counts as 0.
double normalizedAxisValue(SDL_GameControllerAxis axis, Sint16 value) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return std::max(0, static_cast<int>(value)) / 32767.0;
    // The range is one step longer below zero; both ends reach exactly -1 and 1.
    return value < 0 ? value / 32768.0 : value / 32767.0;
}

// A failure is only logged: available_ stays false, and open() and devices() then do nothing with
// SDL.
GameControllers::GameControllers() {
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) SDL_Log("Game controllers unavailable: %s", SDL_GetError());
}

GameControllers::~GameControllers() {
    // After SDL_Quit the controllers are closed already.
    if (!available_ || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (const auto& c : controllers_) SDL_GameControllerClose(c.handle);
    // SDL counts subsystem starts, so this balances the one in the constructor. The handles are
    // closed before it.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Returns true for every controller event type listed here, even if nothing was dispatched because
// the controller is not open or the button has no name.
bool GameControllers::handle(const SDL_Event& event, InputEvents& events) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index; in the other events it is an instance id,
            // so the two must not be mixed.
            open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Controller* c = find(event.cbutton.which);
            const char* name = controllerButtonKeyName(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (c && *name) {
                const KeyPhase phase = event.type == SDL_CONTROLLERBUTTONDOWN ? KeyPhase::down : KeyPhase::up;
                events.dispatchKey({name, phase, c->descriptor()});
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const Controller* c = find(event.caxis.which);
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            if (c && axis >= 0 && axis < CONTROLLER_AXIS_COUNT) {
                // Indexing by SDL's axis works because the layout numbers are stored in SDL's
                // order. On the Xbox 360 layout the left trigger, SDL axis 4, is sent as axis 3.
                events.dispatchAxis({c->descriptor(), c->layout->numbers[static_cast<std::size_t>(axis)],
                                     normalizedAxisValue(axis, event.caxis.value)});
            }
            return true;
        }
        default: return false;
    }
}

// Brings the list up to date with SDL before describing it, so it is right even when the added and
// removed events have not been handled yet.
std::vector<InputDevice> GameControllers::devices() {
    if (available_) {
        SDL_GameControllerUpdate();
        // Ids are collected first because close() erases from controllers_, which must not happen
        // while looping over it.
        std::vector<SDL_JoystickID> gone;
        for (const auto& c : controllers_)
            if (!SDL_GameControllerGetAttached(c.handle)) gone.push_back(c.instance);
        for (SDL_JoystickID id : gone) close(id);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) open(i);
    }
    std::vector<InputDevice> list;
    for (const auto& c : controllers_) {
        InputDevice device{"joystick", c.descriptor(), c.displayName, {}};
        // Every axis gets an entry with an empty role, and the loop below names the six known
        // ones. The PS3 layout has 14 axes, so 5 to 12 stay unnamed.
        for (int n = 1; n <= c.layout->axisCount; ++n) device.axes.push_back({n, ""});
        for (int a = 0; a < CONTROLLER_AXIS_COUNT; ++a) {
            const int n = c.layout->numbers[static_cast<std::size_t>(a)];
            device.axes[static_cast<std::size_t>(n - 1)].role = controllerAxisName(static_cast<ControllerAxis>(a));
        }
        list.push_back(std::move(device));
    }
    return list;
}

// Takes a device index, which can shift as devices come and go, and checks the lasting instance id
// so that no controller is opened twice.
void GameControllers::open(int deviceIndex) {
    if (!available_ || find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        SDL_Log("Cannot open game controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(handle);
    const char* name = SDL_JoystickName(joystick);
    const std::string deviceName = name ? name : "Game controller";
    // freeNumber() runs before the new entry is in the list, so it sees only the numbers of the
    // others.
    controllers_.push_back({handle, SDL_JoystickInstanceID(joystick), freeNumber(),
                            reportedControllerName(deviceName), &controllerAxisLayout(deviceName)});
}

// An unknown id is ignored, so a "removed" event arriving after devices() has already dropped the
// controller does no harm.
void GameControllers::close(SDL_JoystickID instance) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(),
                           [instance](const Controller& c) { return c.instance == instance; });
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->handle);
    controllers_.erase(it);
}

// The pointer refers into controllers_; do not keep it across open() or close().
const GameControllers::Controller* GameControllers::find(SDL_JoystickID instance) const {
    for (const auto& c : controllers_)
        if (c.instance == instance) return &c;
    return nullptr;
}

// The lowest number not in use: with 1 and 3 taken it gives 2, so a number freed by unplugging is
// handed out again.
int GameControllers::freeNumber() const {
    int n = 1;
    while (std::any_of(controllers_.begin(), controllers_.end(), [n](const Controller& c) { return c.number == n; })) ++n;
    return n;
}

}  // namespace platform
