#include "platform/input/input_events.h"

namespace platform {

const char* keyPhaseName(KeyPhase phase) { return phase == KeyPhase::up ? "up" : "down"; }

Subscription InputEvents::addKeyListener(KeyListener listener) { return keyListeners_.add(std::move(listener)); }

Subscription InputEvents::addAxisListener(AxisListener listener) { return axisListeners_.add(std::move(listener)); }

bool InputEvents::dispatchKey(KeyEvent event) {
    event.handled = keyListeners_.offer(event, [](KeyEvent& e) { return e.handled; });
    // Back handlers act on the release, so the system's own back action waits for it too.
    if (!event.handled && event.phase == KeyPhase::up && event.keyName == backKeyName_ && systemBack_) {
        auto action = systemBack_;  // a copy: the action may replace itself
        action();
    }
    return event.handled;
}

bool InputEvents::dispatchAxis(AxisEvent event) {
    event.handled = axisListeners_.offer(event, [](AxisEvent& e) { return e.handled; });
    return event.handled;
}

}  // namespace platform
