#pragma once
// Native-style alerts drawn by the platform above everything in the stage's top layer.
//
// showAlert(title, message, buttons, completion) shows an alert, or queues it behind the one on
// screen: one alert is drawn at a time, the others follow in the order they were asked for.
// The completion runs exactly once, as a later loop event (Runtime::post), never inside the
// touch or key event that ended the alert, with
//   {clicked, index}  index of the pressed button counted from 1, in the order given;
//   {cancelled, 0}    the back key (Escape on the desktop), "back" or the controller's buttonB.
// cancelAlert(handle) takes an alert off the screen or out of the queue without its completion
// (also one already on its way), so the caller's scope can end safely.
//
// Operation: a touch presses a button when it begins and ends on it; the highlighted button
// (the first at first) moves with left/up and right/down (also the controller's d-pad) and with
// tab (which wraps around); enter, space, numPadEnter, center and buttonA press it. While an
// alert is shown every key and axis event is claimed, and so is the "up" of a key the alert
// acted on, so the game beneath hears none of them; the dim backdrop swallows every touch.
//
// Keys reach listeners in registration order: make this object right after the input system,
// before the game registers its own key listeners. It must not outlive the runtime or events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/input/input_events.h"

namespace platform {

class Runtime;
class AlertPanel;

enum class AlertAction { clicked, cancelled };

// "clicked" or "cancelled".
const char* alertActionName(AlertAction action);

struct AlertResult {
    AlertAction action = AlertAction::clicked;
    int index = 0;  // the pressed button from 1; 0 when cancelled
    bool operator==(const AlertResult&) const = default;
};

using AlertCompletion = std::function<void(const AlertResult&)>;

struct AlertHandle {
    std::uint64_t id = 0;  // 0: no alert
    explicit operator bool() const { return id != 0; }
    bool operator==(const AlertHandle&) const = default;
};

class NativeAlerts {
public:
    NativeAlerts(Runtime& runtime, InputEvents& events);
    ~NativeAlerts();
    NativeAlerts(const NativeAlerts&) = delete;
    NativeAlerts& operator=(const NativeAlerts&) = delete;

    // At least one button; none is an std::invalid_argument.
    AlertHandle showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                          AlertCompletion completion = {});
    // Does nothing for an alert that is gone or a handle of nothing.
    void cancelAlert(AlertHandle handle);

    // The alert on screen, if any, and how many wait behind it.
    AlertHandle shown() const;
    std::size_t queued() const;
    // The drawing of the alert on screen (nullptr when none), for tests and tools.
    const AlertPanel* panel() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    Subscription keys_, axes_, frames_;
};

}  // namespace platform
