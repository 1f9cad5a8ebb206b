#include "scripts/controls/key_events.h"

#include <stdexcept>

namespace controls::KeyEvents {

namespace {
platform::InputEvents* connected = nullptr;
}

void connect(platform::InputEvents* events) { connected = events; }

platform::InputEvents& events() {
    if (!connected) throw std::logic_error("Player input needs the platform's key events.");
    return *connected;
}

}  // namespace controls::KeyEvents
