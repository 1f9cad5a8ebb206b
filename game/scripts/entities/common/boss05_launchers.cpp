/*
 * Works out launcher hit boxes from the table's positions and finds a launcher by name.
 */
#include "scripts/entities/common/boss05_launchers.h"

namespace entities {

platform::PolygonShape launcherShape(const LauncherConfig& launcher) {
    const double h = LAUNCHER_SIZE / 2, x = launcher.x, y = launcher.y;
    // With h = 25, "leftCenter" at (-36, 30) spans x -54.75 to -17.25 and y 10 to 42.5.
    const double left = x - 0.75 * h, right = x + 0.75 * h;
    if (!launcher.side) return {{{left, y - 0.8 * h}, {right, y - 0.8 * h}, {right, y + 0.5 * h}, {left, y + 0.5 * h}}};
    // The outer edge stands 0.4 h higher than the inner one.
    const double top = y - 0.75 * h, bottom = y + 0.65 * h, slant = 0.4 * h;
    // For "left" at (-96, 16) the outer edge starts at y -2.75 and the inner one at 7.25.
    if (!launcher.mirrored) return {{{left, top}, {right, top + slant}, {right, bottom + slant}, {left, bottom}}};
    return {{{left, top + slant}, {right, top}, {right, bottom}, {left, bottom + slant}}};
}

std::optional<std::size_t> launcherIndex(std::string_view name) {
    for (std::size_t i = 0; i < LAUNCHERS.size(); ++i)
        if (name == LAUNCHERS[i].name) return i;
    return std::nullopt;
}

}  // namespace entities
