#include "r/worlds/paradise/levels/1-11/level.h"

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::paradise::level1_11 {

LevelParams params() {
    LevelParams params = farmLevel("1-11", {.hasVegans = std::nullopt});
    // Nothing of its own to set afresh at each play.
    params.onCreateScene = [](Level&) {};
    return params;
}

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_11
