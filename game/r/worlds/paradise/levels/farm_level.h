#pragma once
// What the farm's fighting levels share: the map beside the level's script, a hero of 100 hit
// points; the exit area wins and the hero's death loses. Before the Vegans come (1-10) there is
// no Vegan counter.
#include <optional>
#include <string_view>

#include "scripts/levels/factory.h"

namespace levels::paradise {

inline constexpr double FARM_HERO_HPS = 100;

struct FarmLevelOptions {
    // Unset shows the Vegan counter, as every level from the Vegans' on does.
    std::optional<bool> hasVegans = false;
    // Unset counts the results' enemies against those alive when loading ends.
    std::optional<int> targetEnemies;
};

// The parameters of the level in the folder `level` ("1-4"): its map
// "r/worlds/paradise/levels/<level>/level.json".
LevelParams farmLevel(std::string_view level, FarmLevelOptions options = {});

}  // namespace levels::paradise
