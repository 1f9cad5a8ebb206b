#pragma once
// Input made up by the harness and the playtest script, pushed into SDL's queue as the window
// would send it, so it travels the same road as real input: the input facility reads it in the
// next frame's event phase. Touches are finger events (fingerId = touch id, position relative
// to the window); a cancelled touch is the platform's touch-cancelled event. The mouse sends
// SDL's mouse events at the window position of a content point, as a real mouse does.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/touch_event.h"

namespace platform {

class Runtime;

// A touch at a content position.
void pushTouch(Runtime& runtime, TouchPhase phase, double x, double y, int id);
// A key by its SDL name ("Left", "Space", "A", "Escape"); throws std::invalid_argument for a
// name SDL does not know.
void pushKey(Runtime& runtime, std::string_view keyName, bool down, bool repeat = false);

enum class MouseAction { moved, down, up };
enum class MouseButton { left, middle, right };
// The mouse moved to, or a button pressed or released at, a content position.
void pushMouse(Runtime& runtime, MouseAction action, double x, double y, MouseButton button = MouseButton::left);

// A game controller plugged in for as long as this object lives. SDL reports its axis and
// button changes as it would a real device's.
class VirtualController {
public:
    // Throws std::runtime_error when SDL cannot add the device.
    explicit VirtualController(const std::string& name, int axes = 6, int buttons = 15, int hats = 1);
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // SDL's instance id of the device, as its events carry it.
    int instanceId() const;
    // value from -1 to 1.
    void setAxis(int axis, double value);
    void setButton(int button, bool down);
    // Presses or releases one direction (SDL_HAT_UP, ...) of a hat; the others stay as they are.
    void setHatDirection(int hat, int direction, bool down);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
