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
// Positions are content units: (0, 0) is the content area's top-left corner, x runs right and
// y down, as the game's layouts place things. The events of frame n are pushed just before
// frame n runs; frames count from 1, at 30 frames a second of game time. Blank lines are skipped.
#include <cstdint>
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
struct ScriptedEvent {
    enum class Kind { touch, key, mouse };
    std::uint64_t frame;
    Kind kind;
    ScriptedTouch touch;
    ScriptedKey key;
    ScriptedMouse mouse;
};

class InputScript {
public:
    // Throws std::invalid_argument naming the script (`name`, when given), the line and what is
    // wrong with it.
    static InputScript parse(std::string_view text, const std::string& name = "");
    // As parse(), naming the file, and std::runtime_error when the file cannot be read.
    static InputScript load(const std::string& path);

    const std::vector<ScriptedEvent>& events() const { return events_; }
    // Pushes the events of `frame` into the runtime's event queue.
    void pushFrame(Runtime& runtime, std::uint64_t frame) const;

private:
    std::vector<ScriptedEvent> events_;  // in file order
};

}  // namespace platform
