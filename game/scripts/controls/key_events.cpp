/*
 * Keeps the pointer to the key events in the running game's state, where connect() writes it and
 * events() reads it.
 */
#include "scripts/controls/key_events.h"
#include "scripts/utils/running_game.h"

#include <stdexcept>

namespace controls::KeyEvents {

namespace {

struct State {
    platform::InputEvents* connected = nullptr;
};

// Returns a reference so that connect() can assign through it.
platform::InputEvents*& connected() { return utils::runningGame().state<State>().connected; }

}  // namespace

void connect(platform::InputEvents* events) { connected() = events; }

platform::InputEvents& events() {
    if (!connected()) throw std::logic_error("Player input needs the platform's key events.");
    return *connected();
}

}  // namespace controls::KeyEvents
