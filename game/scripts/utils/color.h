#pragma once
// Colours as the game writes them: {r, g, b} or {r, g, b, a}, on the 0..255 scale or on the
// display's 0..1 scale. Any number above 1 means the whole list is on the 0..255 scale.
#include <optional>
#include <vector>

#include "platform/display/paint.h"

namespace utils {

using ColorList = std::vector<double>;

class Color {
public:
    // White.
    Color();
    // Throws std::invalid_argument unless the list holds three or four numbers.
    explicit Color(const ColorList& list);
    // A missing list is white.
    explicit Color(const std::optional<ColorList>& list);

    // The list on the 0..1 scale, as long as the one given.
    const ColorList& components() const { return components_; }
    // For the display: a missing alpha is opaque.
    platform::Color toDisplay() const;

private:
    ColorList components_;
};

// The dark outline of the game's art, opaque on the 0..1 scale: the rim that keeps a white
// caption readable over the sky and its white clouds.
inline const ColorList OUTLINE_RIM{59 / 255.0, 33 / 255.0, 39 / 255.0, 1};

// The display colour of a list in one step.
platform::Color displayColor(const std::optional<ColorList>& list);

}  // namespace utils
