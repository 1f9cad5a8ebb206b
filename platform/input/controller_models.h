#pragma once
// Where each analog control of a game controller sits in the device's axis list. Phone
// controllers report their axes in an order of their own, and the game reads a recognised model
// (known by the start of its device name) by those positions; so each controller is given the
// axis order of its model. A controller of no known model is reported as an Xbox 360 pad, whose
// layout matches the standard gamepad's (A at the bottom, B on the right).
#include <array>
#include <string>
#include <string_view>

namespace platform {

// The standard gamepad's analog controls, in the order SDL numbers them.
enum class ControllerAxis { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };
inline constexpr int CONTROLLER_AXIS_COUNT = 6;

// "leftX", "leftY", "rightX", "rightY", "leftTrigger", "rightTrigger".
const char* controllerAxisName(ControllerAxis axis);

struct ControllerAxisLayout {
    const char* namePrefix;                          // upper case, as the device name begins
    std::array<int, CONTROLLER_AXIS_COUNT> numbers;  // axis number (from 1) of each control
    int axisCount;                                   // length of the device's axis list
};

// The layout of the model whose prefix begins the name (ignoring case); the Xbox 360 layout
// for any other name.
const ControllerAxisLayout& controllerAxisLayout(std::string_view deviceName);

// The name a controller is listed under: its own when it begins with a known model's prefix,
// otherwise "Xbox 360 Wireless Receiver (" + its name + ")".
std::string reportedControllerName(std::string_view deviceName);

}  // namespace platform
