#pragma once
// Where the player-input modules hear the platform's key events: start-up connects the global
// key dispatcher once, tests connect their own.
#include "platform/input/input_events.h"

namespace controls::KeyEvents {

// Null disconnects.
void connect(platform::InputEvents* events);
// Throws std::logic_error when nothing is connected.
platform::InputEvents& events();

}  // namespace controls::KeyEvents
