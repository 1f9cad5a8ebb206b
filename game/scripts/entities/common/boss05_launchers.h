#pragma once
// Duzivaz's four missile launchers on the sled's front: where each sits, how it aims, the hit box
// it offers while its hatch is open, and the record of its state that the boss and its look
// share. The boss asks a launcher to fire and keeps its hit points; the look opens and closes
// the hatch, and the boss reads the hatch to decide whether a hit counts.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/physics/physics_shapes.h"

namespace entities {

inline constexpr double LAUNCHER_HPS = 300;
// The hatch's size on the sled: its 25 px picture drawn twice as large.
inline constexpr double LAUNCHER_SIZE = 25 * 2;
// How far out from its own place a launcher lets its rockets go, along the launch.
inline constexpr double LAUNCH_DISTANCE = 40;

struct LauncherConfig {
    const char* name;
    // From the boss's centre, in pixels, y down.
    double x = 0, y = 0;
    double baseAngle = 90;  // degrees, 0 east and 90 south
    // The half-width of the cone within which it turns to the hero; none fires straight ahead.
    std::optional<double> aimRange;
    // The side launchers sit slanted at the sled's corners; the middle ones upright.
    bool side = false;
    // The right-hand pair is drawn, and slanted, as the mirror image of the left-hand pair.
    bool mirrored = false;
};

inline constexpr std::size_t LAUNCHER_COUNT = 4;

// In the order volleys and the look go through them. The right one sits at 100 px, not 96: the
// sled's art is not quite symmetrical.
inline constexpr std::array<LauncherConfig, LAUNCHER_COUNT> LAUNCHERS{{
    {.name = "left", .x = -96, .y = 16, .baseAngle = 135, .aimRange = 45, .side = true, .mirrored = false},
    {.name = "leftCenter", .x = -36, .y = 30, .baseAngle = 90, .aimRange = std::nullopt, .side = false, .mirrored = false},
    {.name = "rightCenter", .x = 36, .y = 30, .baseAngle = 90, .aimRange = std::nullopt, .side = false, .mirrored = true},
    {.name = "right", .x = 100, .y = 16, .baseAngle = 45, .aimRange = 45, .side = true, .mirrored = true},
}};

struct LauncherState {
    double hps = LAUNCHER_HPS;  // 0 to 300
    // Written by the look: the hatch is open or opening.
    bool open = false;
    // Set once, when its hit points run out.
    bool destroyed = false;
    // Set by each hit, for the look's explosion; each hit clears it again after a while.
    bool damaged = false;
    // A launch has been asked for and the look has not yet opened the hatch for it.
    bool startedLaunch = false;
};

using LauncherStates = std::array<LauncherState, LAUNCHER_COUNT>;

// The launcher's hit box: a middle one upright, a side one slanted with its outer edge higher.
platform::PolygonShape launcherShape(const LauncherConfig& launcher);

// Its place in the table; none for another name.
std::optional<std::size_t> launcherIndex(std::string_view name);

}  // namespace entities
