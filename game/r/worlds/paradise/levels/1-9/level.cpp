/*
 * Builds Level 1-9 from the farm's shared parameters, with the enemy target set to 0 rather than
 * left unset.
 */
#include "r/worlds/paradise/levels/1-9/level.h"

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::paradise::level1_9 {

LevelParams params() { return farmLevel("1-9", {.targetEnemies = 0}); }

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_9
