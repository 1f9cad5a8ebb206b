#pragma once
// A colour as the game's data writes it: red, green and blue, each 0 to 255.
namespace engine {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;

    bool operator==(const Rgb&) const = default;
};

}  // namespace engine
