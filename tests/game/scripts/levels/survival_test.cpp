// The survival flavour: waves numbered across passes through the list, a countdown of 3.3 s
// before each, the record kept only when beaten, the banner's 6 s between waves, pausing freezing
// the countdown, and the results the hero's fall leads to.
#include <gtest/gtest.h>

#include "game/scripts/levels/level_game.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/wave.h"
#include "scripts/enums.h"
#include "scripts/services/survival_level_mgmt.h"

namespace {

namespace World = engine::World;
namespace Survival = levels::SurvivalFactory;
using leveltest::LevelGame;

// Three counts of 500 + 100 + 500 = 1100 ms each, 3300 ms in all. The tests stop 200 ms short of
// it or run 200 ms past it, so a small drift in the timing does not decide them.
constexpr double COUNTDOWN_MS = 3 * (500 + 100 + 500);
constexpr double BETWEEN_WAVES_MS = 1500 + 750 + 1500 + 750 + 1500;

// The shown number is the wave's place in the list plus a full list for each pass already
// finished: wave 2 in pass 3 of a list of 4 is 2 * 4 + 2 = 10.
TEST(SurvivalWaveNumbers, CountOnAcrossPassesThroughTheList) {
    struct Case {
        int waveNumber, itteration, definitions, shown;
    };
    const Case cases[] = {{1, 1, 10, 1}, {10, 1, 10, 10}, {1, 2, 10, 11}, {3, 2, 10, 13}, {2, 3, 4, 10}};
    for (const Case& c : cases) EXPECT_EQ(Survival::shownWaveNumber(c.waveNumber, c.itteration, c.definitions), c.shown);
}

// One biter far from the hero, who never reaches him in the test's time.
engine::WaveDefinition oneBiter() {
    engine::WaveDefinition wave;
    engine::WaveAction spawn;
    spawn.mobType = std::string(Enums::EntityName::MOB_01);
    spawn.mobDetails = {{"x", utils::Value(400)}, {"y", utils::Value(300)}};
    spawn.order = engine::Order{.type = Enums::OrderType::WAIT, .duration = 100000};
    wave.actions = std::vector<engine::WaveAction>{spawn};
    return wave;
}

struct SurvivalLevel : LevelGame {
    // Every definition is the same one-biter wave. The level is entered under index 1, the key
    // that record() reads, so the two must change together.
    void beginSurvival(int definitions = 2) {
        levels::LevelParams params = leveltest::arenaParams();
        params.waves = std::vector<engine::WaveDefinition>(static_cast<std::size_t>(definitions), oneBiter());
        begin(Survival::build(std::move(params)));
        enter({.survivalLevelIndex = 1});
        play();
    }
    // Works only once the countdown is over and the biter has spawned: with no enemy alive the
    // loop does nothing and the wave is not beaten.
    void beatTheWave() {
        for (const engine::EntityHandle& e : World::getAlive({std::string(Enums::EntityCategory::ENEMY)}))
            World::resolve(e)->damageable()->applyDamage(100000);
    }
    // A level with no record yet reads as 0.
    int record() { return services::SurvivalLevelManagement::shared().getSurvivalHighestWaveCompleted(1).value_or(0); }
};

TEST_F(SurvivalLevel, AWaveFollowsItsCountdownAndTheNextFollowsTheBanner) {
    beginSurvival();
    EXPECT_EQ(level().levelName, "Survival The Last Stand");
    ASSERT_NE(Survival::shown(), nullptr);
    EXPECT_EQ(Survival::shown()->waveNumber, 1);
    settle(COUNTDOWN_MS - 200);
    EXPECT_FALSE(engine::Wave::isRunning());
    settle(400);
    EXPECT_TRUE(engine::Wave::isRunning());
    settle(300);
    beatTheWave();
    settle(100);
    EXPECT_EQ(level().wavesCompleted, 1);
    EXPECT_TRUE(level().newRecord);
    EXPECT_EQ(record(), 1);
    // 100 ms have gone since the kill, so this reaches 5800 of the 6000 ms and the old number must
    // still stand; the next 400 ms cross over to wave 2.
    settle(BETWEEN_WAVES_MS - 300);
    EXPECT_EQ(Survival::shown()->waveNumber, 1);
    settle(400);
    EXPECT_EQ(Survival::shown()->waveNumber, 2);
    EXPECT_NE(Survival::shown()->countdownNumber, nullptr);
}

TEST_F(SurvivalLevel, PausingTheWorldFreezesTheCountdownWhereItStands) {
    beginSurvival();
    settle(1000);
    World::pause();
    // Longer than the 2300 ms the countdown has left, so a countdown that ran on during the pause
    // would have started the wave by now.
    settle(5000);
    EXPECT_FALSE(engine::Wave::isRunning());
    EXPECT_FALSE(level().waveCounter->isVisible());
    World::resume();
    EXPECT_TRUE(level().waveCounter->isVisible());
    settle(COUNTDOWN_MS - 1000 + 200);
    EXPECT_TRUE(engine::Wave::isRunning());
}

TEST_F(SurvivalLevel, DyingInTheSecondWaveShowsOneWaveSurvivedAndARecordOnlyWhenBeaten) {
    for (const bool beaten : {true, false}) {
        SCOPED_TRACE(beaten);
        beginSurvival();
        // Stored before the first wave is beaten, so completing one wave stays below 5 and must
        // neither count as a record nor overwrite it.
        if (!beaten) services::SurvivalLevelManagement::shared().recordSurvivalHighestWaveCompleted(1, 5);
        settle(COUNTDOWN_MS + 200);
        beatTheWave();
        // Passes the banner and the second countdown, so the hero falls with wave 2 begun but not
        // beaten, and the result counts 1.
        settle(BETWEEN_WAVES_MS + COUNTDOWN_MS + 500);
        EXPECT_EQ(Survival::shown()->waveNumber, 2);
        World::resolve(level().playerEntity)->damageable()->applyDamage(100000);
        settle(2100);
        EXPECT_EQ(overlayName(), levels::SURVIVAL_RESULTS_OVERLAY);
        const levels::SurvivalResult result = Survival::survivalResult(level());
        EXPECT_EQ(result.wavesCompleted, 1);
        EXPECT_EQ(result.newRecord, beaten);
        EXPECT_EQ(record(), beaten ? 1 : 5);
        leave();
        EXPECT_EQ(Survival::shown(), nullptr) << "leaving ends the run";
        // Both rounds share one fixture, so what the first built is dropped before beginSurvival()
        // builds again.
        game.reset();
        h.reset();
    }
}

TEST_F(SurvivalLevel, ALevelWithoutWavesIsRefused) {
    EXPECT_THROW(Survival::build(leveltest::arenaParams()), std::logic_error);
}

}  // namespace
