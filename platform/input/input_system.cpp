/*
 * Keeps a record of the touches that are down, keyed by id, and hands each phase to the touch
 * dispatcher with its starting point filled in. Pixel positions become content coordinates first.
 * Cancellations go through the same path, reusing the last position recorded for the touch.
 */
#include "platform/input/input_system.h"

#include <utility>

#include "platform/input/sdl_input.h"

namespace platform {

InputSystem::InputSystem(GroupPtr stage, const Viewport& viewport)
    : touches_(std::move(stage)), viewport_(viewport), sdl_(std::make_unique<SdlInput>(*this)) {}

// Defined here because the header only forward-declares SdlInput, and unique_ptr needs the
// complete type to delete it.
InputSystem::~InputSystem() = default;

bool InputSystem::touch(TouchPhase phase, int id, double x, double y) {
    TouchEvent event;
    event.phase = phase;
    event.id = id;
    event.x = x;
    event.y = y;
    if (phase == TouchPhase::began) {
        active_[id] = {{x, y}, {x, y}};
    } else {
        auto it = active_.find(id);
        if (it == active_.end()) return false;
        it->second.last = {x, y};
    }
    const Point start = active_[id].start;
    event.xStart = start.x;
    event.yStart = start.y;
    // The record goes before delivery, so a listener that cancels this same id finds nothing and
    // no second ending is sent.
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) active_.erase(id);
    return touches_.dispatch(event);
}

bool InputSystem::touchAtPixel(TouchPhase phase, int id, double px, double py) {
    return touch(phase, id, viewport_.toContentX(px), viewport_.toContentY(py));
}

void InputSystem::cancelTouch(int id) {
    auto it = active_.find(id);
    if (it != active_.end()) touch(TouchPhase::cancelled, id, it->second.last.x, it->second.last.y);
}

void InputSystem::cancelTouches() {
    const auto active = active_;  // a copy: each cancellation takes its touch out
    for (const auto& [id, t] : active) touch(TouchPhase::cancelled, id, t.last.x, t.last.y);
    sdl_->forgetTouches();
}

std::vector<InputDevice> InputSystem::inputDevices() { return sdl_->inputDevices(); }

}  // namespace platform
