/*
 * Takes the shared farm parameters for "1-14", passing an empty hasVegans, and wraps them in a
 * scene factory.
 */
#include "r/worlds/paradise/levels/1-14/level.h"

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::paradise::level1_14 {

LevelParams params() { return farmLevel("1-14", {.hasVegans = std::nullopt}); }

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_14
