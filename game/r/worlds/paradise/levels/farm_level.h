#pragma once
// What the farm's fighting levels share: the map beside the level's script, a hero of 100 hit
// points, no Vegan counter; the exit area wins and the hero's death loses.
#include <string_view>

#include "scripts/levels/factory.h"

namespace levels::paradise {

inline constexpr double FARM_HERO_HPS = 100;

// The parameters of the level in the folder `level` ("1-4"): its map
// "r/worlds/paradise/levels/<level>/level.json".
LevelParams farmLevel(std::string_view level);

}  // namespace levels::paradise
