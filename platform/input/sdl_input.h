#pragma once
// Internal: turns the window system's events into the platform's touches, keys and controller
// events. The runtime's frame loop hands every SDL event to handleSdlEvent.
#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "platform/display/touch_event.h"
#include "platform/input/game_controllers.h"
#include "platform/input/input_device.h"

namespace platform {

class InputSystem;

// The entry point for the frame loop: true when the event was input and has been delivered
// (or deliberately dropped, as a key's auto-repeat is).
bool handleSdlEvent(InputSystem& input, const SDL_Event& event);

class SdlInput {
public:
    explicit SdlInput(InputSystem& input) : input_(input) {}

    bool handle(const SDL_Event& event);
    std::vector<InputDevice> inputDevices() { return controllers_.devices(); }
    // The touches in progress were cancelled: their later events are dropped.
    void forgetTouches();
    // Cancels the touch of one SDL finger id; with no such finger, 1 stands for the mouse.
    void cancelTouch(SDL_FingerID finger);

private:
    bool key(const SDL_KeyboardEvent& event);
    bool mouse(const SDL_Event& event);
    // Mouse positions are in window units, which high-density screens draw with more pixels.
    void mouseTouch(TouchPhase phase, Uint32 windowId, int x, int y);
    bool finger(const SDL_TouchFingerEvent& event);
    // The lowest touch id above the mouse's that no finger holds.
    int freeFingerTouchId() const;

    InputSystem& input_;
    GameControllers controllers_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger to touch id
};

}  // namespace platform
