/*
 * Matches a device name against a fixed table of name prefixes to find the axis order of that
 * model, with the Xbox 360 entry as the fallback. The layout and the reported name rest on the
 * same lookup, so a controller listed under the fallback name also gets the fallback layout.
 */
#include "platform/input/controller_models.h"

#include <cctype>

namespace platform {
namespace {

// Numbers in the order leftX, leftY, rightX, rightY, leftTrigger, rightTrigger. The PS3 pad
// reports its pressure-sensitive buttons as axes 5 to 12, so its triggers come as 13 and 14.
constexpr ControllerAxisLayout XBOX_360{"XBOX 360 WIRELESS RECEIVER", {1, 2, 4, 5, 3, 6}, 6};
// Prefixes must be upper case, since only the device name is converted before comparing. Each
// number must lie between 1 and the entry's axis count, because GameControllers::devices() uses it
// as an index after subtracting 1.
constexpr std::array<ControllerAxisLayout, 7> LAYOUTS{{
    {"AMAZON FIRE GAME CONTROLLER", {1, 2, 3, 4, 6, 5}, 6},
    {"OUYA GAME CONTROLLER", {1, 2, 4, 5, 3, 6}, 6},
    {"NVIDIA CORPORATION NVIDIA CONTROLLER", {1, 2, 4, 5, 3, 6}, 6},
    XBOX_360,
    {"PLAYSTATION(R)3 CONTROLLER", {1, 2, 3, 4, 13, 14}, 14},
    {"MOGA PRO HID", {1, 2, 3, 4, 6, 5}, 6},
    {"GREEN THROTTLE", {1, 2, 4, 5, 3, 6}, 6},
}};

bool startsWithIgnoringCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size()) return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != upperPrefix[i]) return false;
    }
    return true;
}

// The first match wins. The pointer stays valid for the whole run, as it refers to the constant
// table.
const ControllerAxisLayout* knownLayout(std::string_view deviceName) {
    for (const auto& layout : LAYOUTS)
        if (startsWithIgnoringCase(deviceName, layout.namePrefix)) return &layout;
    return nullptr;
}

}  // namespace

const char* controllerAxisName(ControllerAxis axis) {
    switch (axis) {
        case ControllerAxis::leftX: return "leftX";
        case ControllerAxis::leftY: return "leftY";
        case ControllerAxis::rightX: return "rightX";
        case ControllerAxis::rightY: return "rightY";
        case ControllerAxis::leftTrigger: return "leftTrigger";
        case ControllerAxis::rightTrigger: return "rightTrigger";
    }
    return "";
}

const ControllerAxisLayout& controllerAxisLayout(std::string_view deviceName) {
    const ControllerAxisLayout* layout = knownLayout(deviceName);
    return layout ? *layout : XBOX_360;
}

std::string reportedControllerName(std::string_view deviceName) {
    if (knownLayout(deviceName)) return std::string(deviceName);
    return "Xbox 360 Wireless Receiver (" + std::string(deviceName) + ")";
}

}  // namespace platform
