#include "r/worlds/paradise/levels/old level 2/level.h"

#include "scripts/levels/campaign_factory.h"

namespace levels::paradise {

LevelParams OldLevel2::params() {
    LevelParams params;
    params.mapName = "r/worlds/paradise/levels/1-2/1-2.json";
    params.hasVegans = false;
    params.targetEnemies = 0;
    return params;
}

platform::SceneManager::Factory OldLevel2::build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise
