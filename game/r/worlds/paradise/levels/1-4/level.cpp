/*
 * Builds Level 1-4 from the farm's shared parameters alone, with no hooks or listeners of its own.
 */
#include "r/worlds/paradise/levels/1-4/level.h"

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::paradise::level1_4 {

LevelParams params() { return farmLevel("1-4"); }

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_4
