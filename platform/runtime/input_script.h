#pragma once
// A script of input for a headless run: JSON lines, each {"frame": n, "event": {...}} with
//   {"type": "touch", "phase": "began"|"moved"|"ended"|"cancelled", "x": .., "y": .., "id": 1}
//   {"type": "key", "key": "Space", "phase": "down"|"up", "repeat": false}
// (touch positions in content units; key names as SDL spells them). The events of frame n are
// pushed just before frame n runs; frames count from 1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/touch_event.h"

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
struct ScriptedEvent {
    std::uint64_t frame;
    bool isTouch;
    ScriptedTouch touch;
    ScriptedKey key;
};

class InputScript {
public:
    // Throws std::invalid_argument naming the line and what is wrong with it.
    static InputScript parse(std::string_view text);
    // As parse(), and std::runtime_error when the file cannot be read.
    static InputScript load(const std::string& path);

    const std::vector<ScriptedEvent>& events() const { return events_; }
    // Pushes the events of `frame` into the runtime's event queue.
    void pushFrame(Runtime& runtime, std::uint64_t frame) const;

private:
    std::vector<ScriptedEvent> events_;  // in file order
};

}  // namespace platform
