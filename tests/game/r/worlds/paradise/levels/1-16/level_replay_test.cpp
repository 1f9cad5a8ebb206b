// Level 1-16 played by its replay through the graveyard: the hero walks up through the gate and
// watches the Ruvavar rise and his introduction, then circles south of the graveyard firing
// carrots until the Vegans he makes bring the Ruvavar down; he presses Next, turns down the
// review, taps through the world's ending and lands on the world chooser.
// On documents as the levels before leave them: bacon in the second slot and carrots, current,
// in the third. About 2600 frames.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "scripts/controls/health_bar.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/entities/spawner_entity.h"
#include "scripts/scenes/common.h"
#include "scripts/services/world_mgmt.h"

namespace {

using farmreplay::FarmReplay;
namespace World = engine::World;

constexpr int LEVEL = 16;
constexpr int FRAMES = 2600;
constexpr const char* BOSS = "boss-02";

// What the fight showed, frame by frame.
struct Watch {
    std::set<std::pair<int, std::uint32_t>> bosses;  // every Ruvavar ever in the World
    bool barDuringIntroduction = false;
    bool barShown = false;
    std::string lastBarText;
    bool spawnersEarly = false;  // one running before his introduction had ended
    bool spawnersRunning = false;
    bool graveOpenBeforeBar = false;
    bool graveOpened = false;
};

bool spawnerRunning(int number) {
    const engine::EntityHandle handle = World::getEntityByMapName("EnthusiastSpawner" + std::to_string(number));
    const auto* spawner = dynamic_cast<const entities::SpawnerEntity*>(World::resolve(handle));
    return spawner && spawner->enabled;
}

TEST_F(FarmReplay, TheRuvavarFallsToVegansAndTheFarmsEndingOpensTheInferno) {
    Watch watch;
    playLevel(LEVEL, FRAMES, [&](int) {
        if (!level() || !World::getMap()) return;
        for (const engine::EntityHandle& handle : World::getAlive({std::string(Enums::EntityCategory::ENEMY)}))
            if (const engine::Entity* entity = World::resolve(handle); entity && entity->name == BOSS)
                watch.bosses.insert({handle.worldIndex, handle.generation});
        const bool introducing = engine::CutScene::isPlaying() && !watch.barShown;
        if (const auto& bar = level()->bossHealthBar) {
            if (introducing) watch.barDuringIntroduction = true;
            watch.barShown = true;
            watch.lastBarText = bar->display.current->getText();
        }
        for (int number = 1; number <= 3; ++number) {
            if (!spawnerRunning(number)) continue;
            watch.spawnersRunning = true;
            if (!watch.barShown) watch.spawnersEarly = true;
        }
        if (subsetShown("graveopen")) {
            watch.graveOpened = true;
            if (!watch.barShown) watch.graveOpenBeforeBar = true;
        }
    });

    EXPECT_EQ(heard["death.player-01"], 0) << trackText();
    services::LevelManagement& progress = services::LevelManagement::shared();
    EXPECT_EQ(progress.getLevelWonCount(farmreplay::WORLD, LEVEL), 1) << trackText();
    EXPECT_TRUE(progress.getHighScore(farmreplay::WORLD, LEVEL).has_value()) << "the results kept no score";
    // He is built once, so his rise is heard once.
    EXPECT_EQ(watch.bosses.size(), 1u);
    EXPECT_TRUE(watch.barShown);
    EXPECT_FALSE(watch.barDuringIntroduction);
    EXPECT_EQ(watch.lastBarText, "0");
    EXPECT_TRUE(watch.graveOpened);
    EXPECT_FALSE(watch.graveOpenBeforeBar);
    EXPECT_TRUE(watch.spawnersRunning);
    EXPECT_FALSE(watch.spawnersEarly);
    // The world's last level opens the next world (whose first level is open with it), and its
    // ending leads to the world chooser.
    EXPECT_TRUE(services::WorldManagement::shared().getWorld(2).value("unlocked", false));
    EXPECT_EQ(game->scenes().currentSceneName(), SceneCommon::WORLD_CHOOSER_SCENE);
}

}  // namespace
