// Level 1-8's script on its own map: the Farmer's introduction and bar, the fire lesson, and the
// fire buffer that feeding the Farmer takes away and hurting him puts back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-8/level.h"
#include "scripts/components/text.h"
#include "scripts/controls/health_bar.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/damageable.h"
#include "scripts/map/layer_set.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/utils/event_bus.h"

namespace {

using levels::paradise::FarmerLevel;
namespace World = engine::World;

struct FarmersYard : leveltest::LevelGame {
    std::shared_ptr<FarmerLevel> module = std::make_shared<FarmerLevel>();

    void begin() {
        beginCampaign(FarmerLevel::params(module));
        h->runtime().setDrawFrames(false);
    }
    engine::Entity* farmer() { return World::resolve(World::getEntityByMapName("Farmer")); }
    void feed() { utils::EventBus::shared().fire("entity.boss-01.fed", World::getEntityByMapName("Farmer")); }
    void hurt(double damage) { farmer()->damageable()->applyDamage(damage); }
    bool bufferShown() { return World::getMap()->layerSet("default").subsets.at("firebuffer")->visible; }
    std::string barShows() { return level().bossHealthBar->display.current->getText(); }
};

// The bar is there, full, from the first frame of play, and the introduction does not hide it;
// the introduction holds the World until it is over.
TEST_F(FarmersYard, TheBarIsFullFromTheStartAndTheIntroductionHoldsTheWorld) {
    begin();
    enterAndPlay();
    ASSERT_TRUE(engine::CutScene::isPlaying());
    EXPECT_TRUE(World::isPaused());
    ASSERT_TRUE(level().bossHealthBar);
    EXPECT_EQ(level().bossHealthBar->getTotalHealth(), FarmerLevel::BOSS_TOTAL);
    EXPECT_EQ(barShows(), "200");
    ASSERT_TRUE(level().bossHealthBarText);
    EXPECT_EQ(level().bossHealthBarText->getText(), "The Farmer");
    skipCutScene();
    EXPECT_FALSE(World::isPaused());
    EXPECT_TRUE(level().bossHealthBar);
    EXPECT_TRUE(bufferShown());
    EXPECT_TRUE(module->fireBuffered());
}

// Meals and hits in turn: only a meal while the buffer stands takes it, only a hit while it is
// gone brings it back, and every hit sets the bar to what the Farmer has left.
TEST_F(FarmersYard, FeedingTakesTheBufferAwayAndHurtingPutsItBack) {
    struct Step {
        bool feed;  // else a hit of 10
        bool bufferAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* barAfter;
    };
    const std::vector<Case> cases = {
        {"fed twice", {{true, false}, {true, false}}, "200"},
        {"hurt while the buffer stands", {{false, true}}, "190"},
        {"fed, then hurt", {{true, false}, {false, true}}, "190"},
        {"fed, hurt, fed again", {{true, false}, {false, true}, {true, false}}, "190"},
        {"hurt twice after a meal", {{true, false}, {false, true}, {false, true}}, "180"},
    };
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playPastTheIntroduction();
        ASSERT_TRUE(bufferShown());
        for (const Step& step : c.steps) {
            if (step.feed)
                feed();
            else
                hurt(10);
            EXPECT_EQ(bufferShown(), step.bufferAfter);
            EXPECT_EQ(module->fireBuffered(), step.bufferAfter);
        }
        EXPECT_EQ(barShows(), c.barAfter);
        leave();
    }
}

// A new play starts with the buffer standing and the bar full, whatever the last one left.
TEST_F(FarmersYard, EveryPlayStartsWithTheBufferAndAFullBar) {
    begin();
    playPastTheIntroduction();
    feed();
    hurt(50);
    feed();
    ASSERT_FALSE(bufferShown());
    leave();
    playPastTheIntroduction();
    EXPECT_TRUE(bufferShown());
    EXPECT_TRUE(module->fireBuffered());
    EXPECT_EQ(barShows(), "200");
}

// The Farmer's death wins the play once, and its results come 2000 ms later; his last hit
// empties the bar.
TEST_F(FarmersYard, TheFarmersDeathWinsOnceTwoSecondsLater) {
    begin();
    playPastTheIntroduction();
    const int wonBefore = services::LevelManagement::shared().getLevelWonCount(leveltest::TEST_WORLD, leveltest::TEST_LEVEL);
    hurt(150);
    EXPECT_FALSE(level().hasEnded());
    hurt(FarmerLevel::BOSS_TOTAL);
    EXPECT_EQ(barShows(), "0");
    EXPECT_TRUE(level().hasEnded());
    EXPECT_EQ(level().won, std::optional<bool>(true));
    settle(1500);
    EXPECT_EQ(overlayName(), "") << "the results wait 2000 ms";
    settle(1000);
    EXPECT_NE(overlayName(), "");
    EXPECT_EQ(services::LevelManagement::shared().getLevelWonCount(leveltest::TEST_WORLD, leveltest::TEST_LEVEL), wonBefore + 1);
}

// The hero's first step near the fire brings up its lesson over a still World, once a play; the
// World runs again when it is over.
TEST_F(FarmersYard, TheFireLessonComesOnceAPlay) {
    begin();
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        playPastTheIntroduction();
        utils::EventBus::shared().fire("callback.fire.hot", level().playerEntity);
        ASSERT_TRUE(engine::CutScene::isPlaying());
        EXPECT_TRUE(World::isPaused());
        EXPECT_TRUE(module->fireIntroduced());
        skipCutScene();
        EXPECT_FALSE(World::isPaused());
        utils::EventBus::shared().fire("callback.fire.hot", level().playerEntity);
        EXPECT_FALSE(engine::CutScene::isPlaying());
        leave();
    }
}

}  // namespace
