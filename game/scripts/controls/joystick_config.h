#pragma once
// The layout both on-screen sticks share, kept in "joysticks.json": mirror-symmetric sticks at
// one distance from their screen edges, one height and one radius.
#include <string_view>

namespace controls {

inline constexpr std::string_view JOYSTICK_CONFIG_FILE = "joysticks.json";

struct JoystickConfig {
    double horizontalDistance = 0;  // centre from the stick's own screen edge
    double bottomDistance = 0;      // centre above the bottom screen edge
    double radius = 0;              // of the ring
    bool operator==(const JoystickConfig&) const = default;
};

// 0.4 inch, or 0.75 inch on a screen at least 6 inches wide in this orientation.
double defaultJoystickRadius();
// The default radius and both distances 1.5 times it.
JoystickConfig defaultJoystickConfig();

// What a stored layout may hold, from the screen's shorter side S: the ranges the joystick
// layout screen offers (distance from the sides 0 to S / 2, from the bottom 0 to S), so both
// sticks stay on the screen in either orientation; the radius takes the stick's own bounds,
// MIN_RADIUS to MAX_RADIUS.
struct JoystickBounds {
    double maxHorizontalDistance = 0, maxBottomDistance = 0;
};
JoystickBounds joystickBounds();

// The document with every missing key, one that is not a number and one outside its bounds at
// its default (the value outside is reported as damage). A missing document gives the defaults;
// a damaged one is kept aside by the documents layer and gives them too. Writes nothing.
JoystickConfig loadJoystickConfig();
// Replaces the document with the whole config, atomically. Throws the documents layer's
// could-not-open error when it cannot write.
void saveJoystickConfig(const JoystickConfig& config);

}  // namespace controls
