#pragma once
// A controller driver for the Green Throttle controller plugin: up to four controllers polled
// once a frame, their changes sent as the platform's key and axis events, so they reach the game
// as any controller does. Nothing in the game loads it; `Plugin` is the part of the plugin it
// relies on.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/core/signal.h"
#include "platform/input/input_events.h"
#include "scripts/controls/game_controller.h"

namespace GreenThrottle {

enum Button {
    BUTTON_A, BUTTON_B, BUTTON_X, BUTTON_Y,
    BUTTON_UP, BUTTON_RIGHT, BUTTON_DOWN, BUTTON_LEFT,
    BUTTON_L1, BUTTON_R1, BUTTON_L3, BUTTON_R3,
    BUTTON_BACK, BUTTON_START, BUTTON_GTHOME,
};
enum ButtonState { BUTTON_STATE_DOWN, BUTTON_STATE_HELD };
enum AnalogAxis { ANALOG_AXIS_X, ANALOG_AXIS_Y };
enum AnalogControl { ANALOG_L2, ANALOG_R2, ANALOG_LEFT, ANALOG_RIGHT };
enum class CONTROL_TYPE { DIGITAL_BUTTON = 1, ANALOG_BUTTON = 2, ANALOG_STICK = 3 };
enum Controller { CONTROLLER_1, CONTROLLER_2, CONTROLLER_3, CONTROLLER_4 };
inline constexpr std::array<Controller, 4> CONTROLLERS{CONTROLLER_1, CONTROLLER_2, CONTROLLER_3, CONTROLLER_4};

// The calls of the plugin the adapter uses; indices 0 to 3.
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual bool getConnectedState(int index) = 0;
    virtual void startFrame() = 0;
    virtual bool getButtonState(ButtonState state, int index, Button button) = 0;
    // 0 to 255 for analog buttons, -255 to 255 for sticks (y up).
    virtual double getAnalogState(AnalogAxis axis, int index, AnalogControl control) = 0;
};

// The controller layer's operations, handed to init.
struct Callbacks {
    std::function<void(const GameController::ControllerDevice&)> registerController;
    std::function<void(const std::string& descriptor)> unregisterController;
};

// "Joystick GT1" to "Joystick GT4".
std::string descriptorOf(int index);

class Adapter : public GameController::ControllerDriver {
public:
    using FrameSource = std::function<platform::Subscription(std::function<void()>)>;
    // `plugin` and `events` must outlive the adapter; `onFrame` adds a per-frame listener.
    Adapter(Plugin& plugin, platform::InputEvents& events, FrameSource onFrame);

    void init(Callbacks callbacks);
    void detectControllers() override;
    void destroy() override;

    const std::set<int>& validControllers() const { return validControllers_; }
    int validControllerCount() const { return static_cast<int>(validControllers_.size()); }

private:
    static constexpr std::size_t BUTTON_COUNT = BUTTON_GTHOME + 1;
    struct Values {
        std::array<bool, BUTTON_COUNT> buttons{};
        std::array<double, 2> analogButtons{};  // L2, R2
        std::array<double, 4> sticks{};         // left x, y, right x, y
    };
    Values read(int index);
    void onFrame();
    void sendChanges(int index, const Values& before, const Values& now);

    Plugin& plugin_;
    platform::InputEvents& events_;
    FrameSource frameSource_;
    Callbacks callbacks_;
    std::set<int> validControllers_;
    std::array<std::optional<Values>, 4> previousValues_;
    platform::Subscription frameListener_;
};

}  // namespace GreenThrottle
