/*
 * Takes the shared farm parameters for "1-13", passing an empty hasVegans, and wraps them in a
 * scene factory.
 */
#include "r/worlds/paradise/levels/1-13/level.h"

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::paradise::level1_13 {

LevelParams params() { return farmLevel("1-13", {.hasVegans = std::nullopt}); }

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_13
