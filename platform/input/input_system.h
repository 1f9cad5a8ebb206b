#pragma once
// The platform's input: touches from the mouse and the fingers, keys from the keyboard and
// buttons and sticks from game controllers, all delivered on the event thread. The runtime feeds
// it the window's events (see sdl_input.h); tests and the harness inject touches here directly.
// The mouse is touch 1 (left button); fingers take the ids 2 and up while they are down.
#include <map>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/viewport.h"
#include "platform/input/input_device.h"
#include "platform/input/input_events.h"
#include "platform/input/touch_dispatcher.h"

namespace platform {

class SdlInput;

inline constexpr int MOUSE_TOUCH_ID = 1;

class InputSystem {
public:
    InputSystem(GroupPtr stage, const Viewport& viewport);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem();

    TouchDispatcher& touches() { return touches_; }
    // The global dispatcher: key and axis listeners, and the game's own key and axis events.
    InputEvents& events() { return events_; }

    const Viewport& viewport() const { return viewport_; }
    // Called when the window's size changes.
    void setViewport(const Viewport& viewport) { viewport_ = viewport; }

    // A touch at a content position; fills in where the touch began. A "moved" or "ended" of a
    // touch id that is not down is dropped. True when something claimed it.
    bool touch(TouchPhase phase, int id, double x, double y);
    // The same at a pixel position of the window's drawable area.
    bool touchAtPixel(TouchPhase phase, int id, double px, double py);
    // Ends one touch in progress, or every one (the window lost focus), as "cancelled".
    void cancelTouch(int id);
    void cancelTouches();

    // The connected game controllers, polled now: unplugged ones are gone.
    std::vector<InputDevice> inputDevices();

    // The translator of the window system's events.
    SdlInput& sdl() { return *sdl_; }

private:
    struct ActiveTouch {
        Point start, last;
    };
    TouchDispatcher touches_;
    InputEvents events_;
    Viewport viewport_;
    std::map<int, ActiveTouch> active_;
    std::unique_ptr<SdlInput> sdl_;
};

}  // namespace platform
