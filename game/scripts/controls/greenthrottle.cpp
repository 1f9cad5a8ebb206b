/*
 * Polls the plugin's controllers and turns the differences between two frames into key and axis
 * events. detectControllers keeps the set of connected controllers, reports them through the
 * callbacks, starts one frame listener with the first and drops it with the last. On a frame,
 * onFrame reads a controller into a Values, sendChanges compares that with the stored one, and the
 * new reading becomes the baseline. Call init before detectControllers: it supplies the callbacks
 * and clears what detection has gathered.
 */
#include "scripts/controls/greenthrottle.h"

namespace GreenThrottle {

namespace {

// The plugin's Y sends "buttonX" and its X "buttonY", crossed on purpose.
constexpr std::array<const char*, BUTTON_GTHOME + 1> KEY_NAMES{
    "buttonA", "buttonB", "buttonY", "buttonX",
    "up", "right", "down", "left",
    "leftShoulderButton1", "rightShoulderButton1", "leftJoystickButton", "rightJoystickButton",
    "buttonSelect", "buttonStart", "buttonMode",
};
// Axis numbers of the Green Throttle map: L2, R2; left x, y; right x, y.
constexpr std::array<int, 2> ANALOG_BUTTON_AXES{3, 6};
// Same order as Values::sticks, because sendChanges pairs the two by index: sticks[2], the right
// x, goes out as axis 4.
constexpr std::array<int, 4> STICK_AXES{1, 2, 4, 5};
constexpr int AXIS_COUNT = 6;

}  // namespace

// The same string registers, unregisters and tags the events of a controller, so the three must
// keep matching.
std::string descriptorOf(int index) { return "Joystick GT" + std::to_string(index + 1); }

Adapter::Adapter(Plugin& plugin, platform::InputEvents& events, FrameSource onFrame)
    : plugin_(plugin), events_(events), frameSource_(std::move(onFrame)) {}

void Adapter::init(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    frameListener_.reset();
    validControllers_.clear();
    previousValues_ = {};
}

void Adapter::detectControllers() {
    for (const int index : CONTROLLERS) {
        const bool valid = validControllers_.contains(index);
        if (plugin_.getConnectedState(index)) {
            if (callbacks_.registerController)
                callbacks_.registerController(GameController::makeDevice(descriptorOf(index), "Green Throttle", AXIS_COUNT));
            validControllers_.insert(index);
            previousValues_[index].reset();  // a fresh baseline on the next frame
            // One listener serves all the controllers, so another one found while it is active
            // adds none.
            if (!frameListener_.active()) frameListener_ = frameSource_([this] { onFrame(); });
        } else if (valid) {
            validControllers_.erase(index);
            previousValues_[index].reset();
            if (validControllers_.empty()) frameListener_.reset();
            if (callbacks_.unregisterController) callbacks_.unregisterController(descriptorOf(index));
        }
    }
}

// Stops the polling and nothing else: the set of controllers stays and no unregister callback
// runs.
void Adapter::destroy() { frameListener_.reset(); }

Adapter::Values Adapter::read(int index) {
    Values v;
    for (std::size_t b = 0; b < BUTTON_COUNT; ++b) {
        const auto button = static_cast<Button>(b);
        // Down and held both count as pressed, so passing from one to the other is no change.
        v.buttons[b] = plugin_.getButtonState(BUTTON_STATE_DOWN, index, button) ||
                       plugin_.getButtonState(BUTTON_STATE_HELD, index, button);
    }
    v.analogButtons[0] = plugin_.getAnalogState(ANALOG_AXIS_X, index, ANALOG_L2) / 255.0;
    v.analogButtons[1] = plugin_.getAnalogState(ANALOG_AXIS_X, index, ANALOG_R2) / 255.0;
    // The plugin's y grows upwards, the platform's downwards.
    v.sticks[0] = plugin_.getAnalogState(ANALOG_AXIS_X, index, ANALOG_LEFT) / 255.0;
    // Fully up reads 255 and becomes -1; a centred stick gives -0.0, which compares equal to 0.0.
    v.sticks[1] = plugin_.getAnalogState(ANALOG_AXIS_Y, index, ANALOG_LEFT) / -255.0;
    v.sticks[2] = plugin_.getAnalogState(ANALOG_AXIS_X, index, ANALOG_RIGHT) / 255.0;
    v.sticks[3] = plugin_.getAnalogState(ANALOG_AXIS_Y, index, ANALOG_RIGHT) / -255.0;
    return v;
}

void Adapter::onFrame() {
    plugin_.startFrame();
    // A copy, as a handler of the events sent below may call detectControllers, which changes the
    // set.
    const std::set<int> valid = validControllers_;
    for (const int index : valid) {
        const Values now = read(index);
        // Without a baseline the first frame only stores its values, so a button already held at
        // connection sends nothing until it changes.
        if (previousValues_[index]) sendChanges(index, *previousValues_[index], now);
        previousValues_[index] = now;
    }
}

void Adapter::sendChanges(int index, const Values& before, const Values& now) {
    const std::string descriptor = descriptorOf(index);
    for (std::size_t b = 0; b < BUTTON_COUNT; ++b) {
        if (before.buttons[b] == now.buttons[b]) continue;
        // The layer acts on "up", so the press is sent as "up" and the release as "down".
        events_.dispatchKey({.keyName = KEY_NAMES[b],
                             .phase = now.buttons[b] ? platform::KeyPhase::up : platform::KeyPhase::down,
                             .descriptor = descriptor});
    }
    auto sendAxis = [&](int number, double value) {
        events_.dispatchAxis({.descriptor = descriptor, .axisNumber = number, .normalizedValue = value});
    };
    for (std::size_t i = 0; i < now.analogButtons.size(); ++i)
        if (before.analogButtons[i] != now.analogButtons[i]) sendAxis(ANALOG_BUTTON_AXES[i], now.analogButtons[i]);
    for (std::size_t i = 0; i < now.sticks.size(); ++i)
        if (before.sticks[i] != now.sticks[i]) sendAxis(STICK_AXES[i], now.sticks[i]);
}

}  // namespace GreenThrottle
