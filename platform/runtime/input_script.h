#pragma once
// A script of input for a headless run: JSON lines, each {"frame": n, "event": {...}}, with one
// of these events:
//   {"type": "touch", "phase": "began"|"moved"|"ended"|"cancelled", "x": .., "y": .., "id": 1}
//       a finger ("id" tells fingers apart, 1 when absent)
//   {"type": "key", "key": "Space", "phase": "down"|"up", "repeat": false}
//       a key by the name SDL gives it ("Left", "Return", "A", "Escape"); "repeat" false when absent
//   {"type": "mouse", "phase": "moved"|"down"|"up", "x": .., "y": .., "button": "left"}
//       the mouse pointer moved, or a button ("left", "middle" or "right"; "left" when absent)
//       pressed or released there; the left button is the platform's touch 1
//   {"type": "pad", "phase": "connected"|"disconnected", "name": "Xbox 360 Controller", "id": 1}
//       a game controller plugged in (under the device name given, that one when absent) or
//       pulled out; "id" tells pads apart (1 when absent)
//   {"type": "padButton", "button": "a", "phase": "down"|"up", "id": 1}
//       a button of a connected pad, by SDL's game-controller name ("a", "b", "x", "y", "back",
//       "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup",
//       "dpdown", "dpleft", "dpright")
//   {"type": "padAxis", "axis": "leftx", "value": 0.5, "id": 1}
//       a stick or trigger of a connected pad, by SDL's name ("leftx", "lefty", "rightx",
//       "righty", "lefttrigger", "righttrigger") and where it now stands: sticks from -1 to 1
//       (right and down positive), triggers from 0 (at rest) to 1
// A pad is a controller SDL adds as it would a real one, so its events come the way a real pad's
// do. SDL reads it once a frame: a button pressed and released in one frame is not seen, and of
// several positions of one axis in a frame only the last counts.
// Positions are content units: (0, 0) is the content area's top-left corner, x runs right and
// y down, as the game's layouts place things. The events of frame n are pushed just before
// frame n runs; frames count from 1, at 30 frames a second of game time. Blank lines are skipped.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/touch_event.h"
#include "platform/runtime/synthetic_events.h"

namespace platform {

class Runtime;

struct ScriptedTouch {
    TouchPhase phase;
    double x, y;
    int id;
};
struct ScriptedKey {
    std::string key;
    bool down;
    bool repeat;
};
struct ScriptedMouse {
    MouseAction action;
    double x, y;
    MouseButton button;
};
struct ScriptedPad {
    enum class Action { connected, disconnected, button, axis };
    Action action;
    int id;
    std::string name;  // connected: the device's name
    int control;       // button or axis: SDL's game-controller number of it
    bool down;         // button
    double value;      // axis: -1..1 for sticks, 0..1 for triggers
};
struct ScriptedEvent {
    enum class Kind { touch, key, mouse, pad };
    std::uint64_t frame;
    Kind kind;
    ScriptedTouch touch;
    ScriptedKey key;
    ScriptedMouse mouse;
    ScriptedPad pad;
};

// The pads a script has connected stay plugged in until it disconnects them or the script goes.
class InputScript {
public:
    // Throws std::invalid_argument naming the script (`name`, when given), the line and what is
    // wrong with it (a pad event for a pad not connected at that frame among them).
    static InputScript parse(std::string_view text, const std::string& name = "");
    // As parse(), naming the file, and std::runtime_error when the file cannot be read.
    static InputScript load(const std::string& path);

    InputScript();
    InputScript(InputScript&&) noexcept;
    InputScript& operator=(InputScript&&) noexcept;
    ~InputScript();

    const std::vector<ScriptedEvent>& events() const { return events_; }
    // Pushes the events of `frame` into the runtime's event queue, and moves the script's pads.
    void pushFrame(Runtime& runtime, std::uint64_t frame);

private:
    void playPad(const ScriptedPad& pad);

    std::vector<ScriptedEvent> events_;  // in file order
    std::map<int, std::unique_ptr<VirtualController>> pads_;  // by the script's id
};

}  // namespace platform
