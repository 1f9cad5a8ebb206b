#pragma once
// The direction the movement keys held down ask for, as the desktop's WASD keys steer the hero.
#include <optional>
#include <set>
#include <string>

namespace controls {

// A multiple of 45 in [0, 360) (0 right, 90 down), or nothing when none of "w", "a", "s", "d"
// is held. Diagonals come first; opposite keys together fall to the single keys in the order
// w, a, s, d ("w" with "s" is up, "a" with "d" is left).
std::optional<double> movementAngle(const std::set<std::string, std::less<>>& heldKeys);

}  // namespace controls
