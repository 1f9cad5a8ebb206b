#include "r/worlds/paradise/levels/farm_level.h"

#include <string>

namespace levels::paradise {

LevelParams farmLevel(std::string_view level) {
    LevelParams params;
    params.mapName = "r/worlds/paradise/levels/" + std::string(level) + "/level.json";
    params.hps = FARM_HERO_HPS;
    params.hasVegans = false;
    return params;
}

}  // namespace levels::paradise
