// The test levels as the level packs reach them: each module's scene started by name, its
// parameters at work, and a new play starting from fresh module state.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/scene/scene_manager.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/levels/level_scene.h"
#include "r/level_scripts.h"
#include "scripts/services/level_loader.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/resource_loader.h"

namespace {

namespace World = engine::World;

constexpr int TESTERING_WORLD = 4;

struct TestLevel : menutest::MenuGame {
    levels::LevelScene* scene() { return dynamic_cast<levels::LevelScene*>(game->scenes().currentScene()); }
    levels::Level& level() { return *scene()->level(); }

    // Started directly in the level, then Play on its equip overlay, until the World runs.
    void startIn(const std::string& sceneName) {
        gameOptions.level = sceneName;
        start();
        h->runtime().setDrawFrames(false);
        settle(700);
        ASSERT_NE(scene(), nullptr) << sceneName;
        services::ResourceLoader::start();
        for (int frame = 0; frame < 90 && !(World::getMap() && !World::isPaused()); ++frame) h->step();
        ASSERT_FALSE(World::isPaused()) << sceneName;
    }
};

// Every script the game ships is reached through a level pack or the survival list, but for the
// spare ones, which wait for a pack to name them.
TEST_F(TestLevel, EveryLevelModuleIsNamedByALevelPackOrTheSurvivalList) {
    start();
    const std::vector<std::string> named = services::LevelLoader::levelSceneNames();
    std::vector<std::string> spare;
    for (const levels::LevelScripts::Module& module : r::spareLevelScripts()) spare.push_back(module.sceneName);
    for (const levels::LevelScripts::Module& module : r::levelScripts()) {
        const bool isSpare = std::find(spare.begin(), spare.end(), module.sceneName) != spare.end();
        EXPECT_NE(std::find(named.begin(), named.end(), module.sceneName) != named.end(), isSpare) << module.sceneName;
    }
}

// The other way round: start-up registers the levels' table, so each scene the pack lists is one
// the game can enter.
TEST_F(TestLevel, EverySceneOfTheTestWorldsPackResolvesToARegisteredLevel) {
    start();
    const platform::Json pack = services::LevelManagement::shared().getLevels(TESTERING_WORLD);
    ASSERT_FALSE(pack.empty());
    for (const platform::Json& record : pack) {
        const std::string sceneName = record.value("sceneName", "");
        EXPECT_TRUE(game->scenes().isRegistered(sceneName)) << sceneName;
    }
}

TEST_F(TestLevel, ANameNoPackGivesIsRefusedWithTheLevelScenesListed) {
    start();
    try {
        services::LevelLoader::launchScene("r/worlds/testering/levels/nowhere/nowhere");
        FAIL() << "launched";
    } catch (const services::LevelLoader::UnknownLevelScene& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("[r/worlds/testering/levels/nowhere/nowhere]"), std::string::npos) << message;
        EXPECT_NE(message.find("r/worlds/testering/levels/x-1/x-1"), std::string::npos) << message;
        // A pack's scene that no module registers is not offered.
        EXPECT_EQ(message.find("r/worlds/inferno/levels/2-1/level"), std::string::npos) << message;
    }
}

// These levels end only at their exit or with the hero's death.
class KillingEveryEnemy : public TestLevel, public ::testing::WithParamInterface<const char*> {};

TEST_P(KillingEveryEnemy, DoesNotEndTheLevel) {
    startIn(std::string("r/worlds/testering/levels/") + GetParam());
    const std::string enemy(Enums::EntityCategory::ENEMY);
    for (int round = 0; round < 3; ++round) {
        for (const engine::EntityHandle& handle : World::getAlive({enemy}))
            if (engine::Entity* foe = World::resolve(handle); foe && foe->damageable()) foe->damageable()->applyDamage(100000);
        stepMs(1000);
    }
    EXPECT_EQ(World::getAliveCount({enemy}), 0);
    stepMs(3000);
    EXPECT_FALSE(level().won.has_value());
    EXPECT_EQ(game->scenes().overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(TestLevels, KillingEveryEnemy,
                         ::testing::Values("follow_test/follow_test", "piston_test/piston_test", "tint_test/tint_test",
                                           "switch_test/switch_test"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('/')); });

TEST_F(TestLevel, TheCaveRunsTheEnemyStepAndPlacesNoEnemy) {
    startIn("r/worlds/testering/levels/test/hogsworth3");
    const std::vector<std::string>& steps = scene()->queuedSteps();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "Enemies"), steps.end());
    EXPECT_EQ(World::getAliveCount({std::string(Enums::EntityCategory::ENEMY)}), 0);
    EXPECT_EQ(World::getMap()->params.tilesize, std::optional<double>(128));
}

// Started directly, the level is made at the clock's very first moment, 0 ms.
TEST_F(TestLevel, ALevelTheGameStartsInCountsItsPlayTimeFromItsStart) {
    startIn("r/worlds/testering/levels/tint_test/tint_test");
    stepMs(5000);
    EXPECT_NEAR(levels::CampaignFactory::levelResult(level(), false).playTime, now(), 1);
}

}  // namespace
