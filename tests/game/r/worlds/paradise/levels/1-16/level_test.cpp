// Level 1-16's script on its own map: the Ruvavar's rise as the hero walks into the graveyard,
// once per play and for the hero alone, and what the end of his introduction sets going.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-16/level.h"
#include "scripts/controls/health_bar.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/entities/boss02_entity.h"
#include "scripts/entities/spawner_entity.h"
#include "scripts/map/layer_set.h"

namespace {

using entities::Boss02Entity;
using levels::paradise::GraveyardLevel;
namespace World = engine::World;

struct Graveyard : leveltest::LevelGame {
    std::shared_ptr<GraveyardLevel> module = std::make_shared<GraveyardLevel>();

    void begin() {
        beginCampaign(GraveyardLevel::params(module));
        h->runtime().setDrawFrames(false);
    }
    void startPlaying() {
        enterAndPlay();
        ASSERT_FALSE(World::isPaused());
    }
    void enterIntro(const engine::EntityHandle& who) { utils::EventBus::shared().fire("callback.intro", who, engine::EntityHandle{}); }
    void endCutScene() {
        engine::CutScene::stop();
        settle(4000);
        ASSERT_FALSE(engine::CutScene::isPlaying());
    }
    Boss02Entity* boss() { return dynamic_cast<Boss02Entity*>(World::resolve(module->bossEntity())); }
    bool spawnerEnabled(int number) {
        const std::string name = GraveyardLevel::SPAWNER_PREFIX + std::to_string(number);
        return dynamic_cast<entities::SpawnerEntity&>(*World::resolve(World::getEntityByMapName(name))).enabled;
    }
    bool graveOpen() { return World::getMap()->layerSet("default").subsets.at("graveopen")->visible; }
};

// Nobody but the hero raises him; the hero does so once, and the graveyard stays still until then.
TEST_F(Graveyard, OnlyTheHerosFirstEntryRaisesTheRuvavar) {
    begin();
    startPlaying();
    const engine::EntityHandle spawner = World::getEntityByMapName("EnthusiastSpawner1");
    enterIntro(spawner);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_FALSE(module->bossIntroduced());
    for (int number = 1; number <= GraveyardLevel::SPAWNERS; ++number) EXPECT_FALSE(spawnerEnabled(number));
    EXPECT_FALSE(graveOpen());
    EXPECT_FALSE(level().bossHealthBar);

    enterIntro(level().playerEntity);
    ASSERT_TRUE(engine::CutScene::isPlaying());
    EXPECT_TRUE(World::isPaused());
    settle(3000);
    ASSERT_TRUE(boss());
    EXPECT_TRUE(boss()->hasState(Boss02Entity::RISING));
    const engine::EntityHandle risen = module->bossEntity();
    endCutScene();
    enterIntro(level().playerEntity);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_EQ(module->bossEntity(), risen);
}

// Skipped before he is built, he comes standing; skipped after, his rise ends. Either way the
// introduction's end shows his bar, opens the grave, starts the spawners and sends him out.
TEST_F(Graveyard, TheIntroductionsEndSetsTheFightGoingWhenEverItIsSkipped) {
    begin();
    for (const bool skipEarly : {true, false}) {
        SCOPED_TRACE(skipEarly ? "skipped in the pan" : "skipped while he rises");
        startPlaying();
        enterIntro(level().playerEntity);
        if (!skipEarly) settle(3000);
        ASSERT_TRUE(skipEarly != static_cast<bool>(boss()));
        endCutScene();
        ASSERT_TRUE(boss());
        EXPECT_EQ(boss()->skipsRise(), skipEarly);
        EXPECT_FALSE(boss()->hasState(Boss02Entity::RISING));
        EXPECT_FALSE(World::isPaused());
        ASSERT_TRUE(level().bossHealthBar);
        EXPECT_EQ(level().bossHealthBar->getTotalHealth(), GraveyardLevel::BOSS_HPS);
        EXPECT_EQ(level().bossHealthBarText->getText(), GraveyardLevel::BOSS_CAPTION);
        EXPECT_TRUE(graveOpen());
        for (int number = 1; number <= GraveyardLevel::SPAWNERS; ++number) EXPECT_TRUE(spawnerEnabled(number));
        // Sent straight out of the grave: he stands at his waypoint by now, below his grave.
        const map::MapPoint spawn = *World::getCoordinatesByMapName(GraveyardLevel::BOSS_SPAWN);
        const map::MapPoint waypoint = *World::getCoordinatesByMapName(GraveyardLevel::BOSS_WAYPOINT);
        EXPECT_LT(std::abs(boss()->y - waypoint.y), std::abs(boss()->y - spawn.y));
        leave();
    }
}

}  // namespace
