#pragma once
// Key and axis events and the global dispatcher through which both device events and the
// game's own events reach every key and axis listener.
#include <functional>
#include <string>

#include "platform/core/signal.h"
#include "platform/input/claiming_listeners.h"

namespace platform {

enum class KeyPhase { down, up };

// "down" or "up".
const char* keyPhaseName(KeyPhase phase);

struct KeyEvent {
    std::string keyName;             // "a", "space", "buttonA", "back", ...
    KeyPhase phase = KeyPhase::down;
    std::string descriptor;          // the device: "Keyboard", "Joystick 1", or what the sender says
    bool handled = false;            // set once a listener has handled the key
};

struct AxisEvent {
    std::string descriptor;  // the device, as in the input-device list ("Joystick 1")
    int axisNumber = 0;      // the axis' position in the device's axis list, from 1
    double normalizedValue = 0.0;  // sticks -1..1 (right and down positive), triggers 0..1
    bool handled = false;
};

class InputEvents {
public:
    // A listener returns true (or sets `handled`) to handle the event: later listeners do not
    // hear it. Listeners are offered events in registration order.
    using KeyListener = std::function<bool(KeyEvent&)>;
    using AxisListener = std::function<bool(AxisEvent&)>;

    [[nodiscard]] Subscription addKeyListener(KeyListener listener);
    [[nodiscard]] Subscription addAxisListener(AxisListener listener);
    std::size_t keyListenerCount() const { return keyListeners_.size(); }
    std::size_t axisListenerCount() const { return axisListeners_.size(); }

    // Offers the event to the key listeners; true when one handled it. An "up" of the back key
    // that nobody handled then runs the system back action.
    bool dispatchKey(KeyEvent event);
    // Offers the event to the axis listeners; true when one handled it.
    bool dispatchAxis(AxisEvent event);

    // The name of the platform's back key ("back" on a phone, "deleteBack" in the simulator);
    // the keyboard's Escape key is reported under it too.
    const std::string& backKeyName() const { return backKeyName_; }
    void setBackKeyName(std::string name) { backKeyName_ = std::move(name); }
    // What the system does with a back key the game left alone (leaving the app on a phone).
    void setSystemBackAction(std::function<void()> action) { systemBack_ = std::move(action); }

private:
    ClaimingListeners<KeyEvent> keyListeners_;
    ClaimingListeners<AxisEvent> axisListeners_;
    std::string backKeyName_ = "back";
    std::function<void()> systemBack_;
};

}  // namespace platform
