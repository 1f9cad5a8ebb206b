// The survival level played on the manual clock: the first-run hint, the boss of wave 10 with his
// bar, and the boss of a later pass, whose hit points his bar counts in full.
#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/levels/level_game.h"
#include "r/survival/1/level.h"
#include "scripts/controls/health_bar.h"
#include "scripts/controls/vegan_counter.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/wave.h"
#include "scripts/enums.h"
#include "scripts/services/settings.h"

namespace {

namespace World = engine::World;
namespace Survival = levels::SurvivalFactory;
namespace Settings = services::SettingsService;
using leveltest::LevelGame;

const std::string BOSS = "mini-boss-01";

struct SurvivalPlay : LevelGame {
    void beginSurvival(bool told) {
        begin(levels::survival::build());
        h->runtime().setDrawFrames(false);
        if (told) Settings::save(Settings::Setting::HAS_RECIEVED_INSTRUCTIONS, true);
        enter({.survivalLevelIndex = 1});
        play();
    }
    bool told() { return Settings::get<bool>(Settings::Setting::HAS_RECIEVED_INSTRUCTIONS, false); }

    engine::Entity* boss() {
        for (const engine::EntityHandle& e : World::getAlive({std::string(Enums::EntityCategory::ENEMY)}))
            if (engine::Entity* entity = World::resolve(e); entity && entity->name == BOSS) return entity;
        return nullptr;
    }
    // Every enemy but the boss falls where it stands.
    void strikeDownTheMobs() {
        for (const engine::EntityHandle& e : World::getAlive({std::string(Enums::EntityCategory::ENEMY)}))
            if (engine::Entity* entity = World::resolve(e); entity && entity->name != BOSS) entity->damageable()->applyDamage(100000);
    }
    double veganTop() { return level().veganCounter->display.layout->getTop(); }
    double underHeroBar() { return level().headerLayout->getTop() + level().playerHealthBar->getBottom() + 10; }
};

TEST_F(SurvivalPlay, APlayerWhoWasToldStartsWithTheCountdown) {
    beginSurvival(true);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    ASSERT_NE(Survival::shown(), nullptr);
    EXPECT_NE(Survival::shown()->countdownNumber, nullptr);
}

// The hint holds the waves back until it is skipped (or closed), which counts as told.
TEST_F(SurvivalPlay, TheHintComesFirstUntilThePlayerHasBeenToldAndSkippingItTellsAndStartsTheCountdown) {
    beginSurvival(false);
    ASSERT_TRUE(engine::CutScene::isPlaying());
    const engine::DialogBox& dialog = engine::CutScene::display().dialog;
    ASSERT_NE(dialog.portrait, nullptr);
    EXPECT_EQ(dialog.portrait->getWidth(), levels::survival::HINT_PICTURE_SIZE);
    EXPECT_EQ(Survival::shown(), nullptr);
    EXPECT_FALSE(told());
    settle(2000);
    EXPECT_EQ(Survival::shown(), nullptr) << "the waves wait for the hint";
    engine::CutScene::stop();
    settle(1000);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_TRUE(told());
    ASSERT_NE(Survival::shown(), nullptr);
    EXPECT_EQ(Survival::shown()->waveNumber, 1);
    settle(4000);
    EXPECT_TRUE(engine::Wave::isRunning());
}

// Nine waves fought by striking every mob down as it comes, the hero too tough to fall; then
// Grimtrotter at the east spawn point, his bar under the hero's with the Vegan counter below it,
// following his hits; when he falls the bar goes, the counter returns and the second pass begins.
TEST_F(SurvivalPlay, WaveTenIsTheBossUnderHisOwnBarWhichGoesWithHim) {
    beginSurvival(true);
    hero()->damageable()->setTotalHps(1e9);
    for (int step = 0; step < 6000 && !boss(); ++step) {
        strikeDownTheMobs();
        settle(250);
    }
    engine::Entity* grimtrotter = boss();
    ASSERT_NE(grimtrotter, nullptr);
    EXPECT_EQ(level().wavesCompleted, 9);
    EXPECT_EQ(Survival::shown()->waveNumber, 10);
    const auto [eastX, eastY] = *World::getCoordinatesByMapName("SpawnPoint2");
    EXPECT_LT(std::hypot(grimtrotter->x - eastX, grimtrotter->y - eastY), 120);
    EXPECT_EQ(grimtrotter->damageable()->getHps(), 500);

    ASSERT_NE(level().bossHealthBar, nullptr);
    ASSERT_NE(level().bossHealthBarText, nullptr);
    EXPECT_EQ(level().bossHealthBar->getTotalHealth(), 500);
    EXPECT_EQ(level().bossHealthBarText->getText(), "Grimtrotter");
    EXPECT_EQ(level().bossHealthBar->getLeft(), level().playerHealthBar->getLeft());
    EXPECT_DOUBLE_EQ(veganTop(), level().bossHealthBar->getBottom() + 10);

    grimtrotter->damageable()->applyDamage(120);
    EXPECT_EQ(level().bossHealthBar->display.current->getText(), "380");
    grimtrotter->damageable()->applyDamage(100000);
    settle(500);
    EXPECT_EQ(level().bossHealthBar, nullptr);
    EXPECT_EQ(level().bossHealthBarText, nullptr);
    EXPECT_DOUBLE_EQ(veganTop(), underHeroBar());
    EXPECT_EQ(level().wavesCompleted, 10);
    settle(12000);
    ASSERT_NE(Survival::shown(), nullptr);
    EXPECT_EQ(Survival::shown()->waveItteration, 2);
    EXPECT_TRUE(engine::Wave::isRunning());
}

// A boss of the fourth pass (wave 40) has 1250 hit points: his first hit takes off what it deals.
TEST_F(SurvivalPlay, ALaterBossKeepsTheHitPointsHisBarCounts) {
    levels::LevelParams params = levels::survival::params();
    params.waves.reset();
    params.onLevelStart = {};
    beginCampaign(std::move(params));
    h->runtime().setDrawFrames(false);
    enterAndPlay();
    engine::WaveDefinition wave = levels::survival::waves().back();
    wave.level = std::make_shared<engine::WaveLevel>(engine::WaveLevel{level().playerEntity});
    wave.waveNumber = 40;
    wave.waveItteration = 4;
    engine::Wave::execute(wave);
    engine::Entity* grimtrotter = boss();
    ASSERT_NE(grimtrotter, nullptr);
    const auto [northX, northY] = *World::getCoordinatesByMapName("SpawnPoint1");
    EXPECT_LE(std::abs(grimtrotter->x - northX), 32);
    EXPECT_LE(std::abs(grimtrotter->y - northY), 32);
    EXPECT_EQ(grimtrotter->damageable()->getHps(), 1250);
    grimtrotter->damageable()->applyDamage(25);
    EXPECT_EQ(grimtrotter->damageable()->getHps(), 1225);
}

}  // namespace
