/*
 * Turns a folder name into level parameters: "1-4" gives the map
 * "r/worlds/paradise/levels/1-4/level.json", and both options are passed on unchanged.
 */
#include "r/worlds/paradise/levels/farm_level.h"

#include <string>

namespace levels::paradise {

LevelParams farmLevel(std::string_view level, FarmLevelOptions options) {
    LevelParams params;
    params.mapName = "r/worlds/paradise/levels/" + std::string(level) + "/level.json";
    params.hps = FARM_HERO_HPS;
    params.hasVegans = options.hasVegans;
    params.targetEnemies = options.targetEnemies;
    return params;
}

}  // namespace levels::paradise
