/*
 * Builds a level from its map alone, with no Vegan counter, no target enemies and the default hit
 * points of LevelParams.
 */
#include "r/worlds/paradise/levels/old level 2/level.h"

#include "scripts/levels/campaign_factory.h"

namespace levels::paradise::old_level_2 {

LevelParams params() {
    LevelParams params;
    params.mapName = MAP_NAME;
    params.hasVegans = false;
    params.targetEnemies = 0;
    return params;
}

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::old_level_2
