#pragma once
// Internal: game controllers through SDL's game-controller API. Each open controller is listed as
// "Joystick N" (the lowest number free when it connected, from 1) under the name it reports, or
// that of the model it stands in for (see controller_models.h); its buttons become key events
// and its sticks and triggers axis events in its model's axis order.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/input/controller_models.h"
#include "platform/input/input_device.h"
#include "platform/input/input_events.h"

namespace platform {

// The key name of a controller button; empty for buttons the game has no name for.
const char* controllerButtonKeyName(SDL_GameControllerButton button);

// A raw SDL axis value made -1..1 for sticks and 0..1 for triggers.
double normalizedAxisValue(SDL_GameControllerAxis axis, Sint16 value);

class GameControllers {
public:
    GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;
    ~GameControllers();

    // Opens, closes and translates: true when the event was a controller's.
    bool handle(const SDL_Event& event, InputEvents& events);
    // Opens controllers not seen yet and forgets unplugged ones, then lists them.
    std::vector<InputDevice> devices();

private:
    struct Controller {
        SDL_GameController* handle;
        SDL_JoystickID instance;
        int number;
        std::string displayName;
        const ControllerAxisLayout* layout;
        std::string descriptor() const { return "Joystick " + std::to_string(number); }
    };
    void open(int deviceIndex);
    void close(SDL_JoystickID instance);
    const Controller* find(SDL_JoystickID instance) const;
    int freeNumber() const;

    bool available_ = false;
    std::vector<Controller> controllers_;  // in connection order
};

}  // namespace platform
