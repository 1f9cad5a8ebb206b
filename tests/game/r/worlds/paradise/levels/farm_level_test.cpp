// The exit levels of the farm past the Farmer: each names the map in its own folder and gives
// the hero 100 hit points; the Vegan counter stays away until the Vegans have come, and Duck
// Pond's results take its enemies as beaten whatever the hero leaves standing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "r/worlds/paradise/levels/1-11/level.h"
#include "r/worlds/paradise/levels/1-13/level.h"
#include "r/worlds/paradise/levels/1-14/level.h"
#include "r/worlds/paradise/levels/1-9/level.h"

namespace {

struct Case {
    std::string level;
    std::function<levels::LevelParams()> params;
    std::optional<bool> hasVegans;
    std::optional<int> targetEnemies;
    bool createSceneHook;
};

TEST(FarmExitLevels, NameTheirMapsAndSetOnlyTheirOwnParameters) {
    const Case cases[] = {
        {"1-9", levels::paradise::level1_9::params, false, 0, false},
        {"1-11", levels::paradise::level1_11::params, std::nullopt, std::nullopt, true},
        {"1-13", levels::paradise::level1_13::params, std::nullopt, std::nullopt, false},
        {"1-14", levels::paradise::level1_14::params, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const levels::LevelParams params = c.params();
        EXPECT_EQ(params.mapName, "r/worlds/paradise/levels/" + c.level + "/level.json");
        EXPECT_EQ(params.hps, std::optional<double>(100));
        EXPECT_EQ(params.hasVegans, c.hasVegans);
        EXPECT_EQ(params.targetEnemies, c.targetEnemies);
        EXPECT_EQ(static_cast<bool>(params.onCreateScene), c.createSceneHook);
        EXPECT_FALSE(params.onSceneCreated || params.onLevelStart || params.onLevelEnd);
        EXPECT_TRUE(params.eventListeners.empty());
        EXPECT_FALSE(params.endConditions.badGuyDied || params.endConditions.noMoreBadGuys || params.endConditions.exitArea);
    }
}

}  // namespace
