/*
 * Tests the held keys pair by pair, then singly; the first match decides the angle.
 */
#include "scripts/controls/key_movement.h"

namespace controls {

std::optional<double> movementAngle(const std::set<std::string, std::less<>>& heldKeys) {
    const bool w = heldKeys.contains("w"), a = heldKeys.contains("a");
    const bool s = heldKeys.contains("s"), d = heldKeys.contains("d");
    // With w, s and d held, this pair wins and gives 45.
    if (s && d) return 45;
    if (s && a) return 135;
    if (w && a) return 225;
    if (w && d) return 315;
    if (w) return 270;
    if (a) return 180;
    if (s) return 90;
    if (d) return 0;
    return std::nullopt;
}

}  // namespace controls
