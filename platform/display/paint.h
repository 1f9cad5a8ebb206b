#pragma once
// Fill and stroke paint on the 0..1 colour scale.
#include <string>
#include <variant>

namespace platform {

struct Color {
    double r = 1.0, g = 1.0, b = 1.0, a = 1.0;
    bool operator==(const Color&) const = default;
};

// Two colours blended along a direction: "up" (color1 at the bottom, color2 at the top),
// "down", "left" or "right" (color1 at the left, color2 at the right).
struct Gradient {
    Color color1;
    Color color2;
    std::string direction = "down";
    bool operator==(const Gradient&) const = default;
};

using Fill = std::variant<Color, Gradient>;

}  // namespace platform
