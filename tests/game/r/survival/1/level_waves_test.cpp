// The survival level's waves as the player meets them: gaps, counts and speeds worked out for the
// shown wave number and the pass, and the boss of every tenth wave.
#include <gtest/gtest.h>

#include <cmath>

#include "r/survival/1/level.h"
#include "scripts/engine/wave_values.h"

namespace {

namespace survival = levels::survival;
using engine::WaveValues::evaluate;

// The shown wave number of the k-th wave of pass i.
int shown(int itteration, int k) { return 10 * (itteration - 1) + k; }

// Evaluates a value as the game would at the k-th wave of a pass, with k from 1 to 10. Pass 2 and
// k = 1 give wave number 11, so a rule may depend on the wave, the pass or both.
double valueAt(const engine::WaveValue& value, int itteration, int k) {
    return evaluate(value, "value", {.waveNumber = shown(itteration, k), .waveItteration = itteration}).get<double>();
}

// Gems follow the pass up to 10, so pass 3 gives 3 and pass 15 gives 10. A count takes its first
// number in pass 1 and its second in every later pass tested.
TEST(SurvivalWaves, NamedValuesFollowTheWaveAndThePass) {
    struct Case {
        const char* what;
        engine::PropertyModifier modifier;
        int itteration, k;
        double expected;
    };
    // The expected gaps lose 300 ms per pass and 10 ms per wave within it, down to 250: wave 95 is
    // the fifth of pass 10, so 3000 - 2700 - 40 = 260, and wave 96 lands exactly on 250. Velocity
    // gains 1.5 per pass and 0.05 per wave: wave 29 has 2.75 + 3 + 0.4 = 6.15, while wave 31 would
    // reach 7.25 and is held at 7.
    const Case cases[] = {
        {"default gap, wave 1", survival::defaultGap(), 1, 1, 3000},
        {"default gap, wave 9", survival::defaultGap(), 1, 9, 2920},
        {"default gap, wave 11", survival::defaultGap(), 2, 1, 2700},
        {"default gap, wave 95", survival::defaultGap(), 10, 5, 260},
        {"default gap, wave 96: the floor", survival::defaultGap(), 10, 6, 250},
        {"default gap, wave 200", survival::defaultGap(), 20, 10, 250},
        {"group-end gap, wave 1", survival::groupEndGap(), 1, 1, 5000},
        {"group-end gap, wave 11", survival::groupEndGap(), 2, 1, 4700},
        {"group-end gap, wave 170", survival::groupEndGap(), 17, 10, 250},
        {"velocity, wave 1", survival::mobVelocity(), 1, 1, 2.75},
        {"velocity, wave 9", survival::mobVelocity(), 1, 9, 3.15},
        {"velocity, wave 11", survival::mobVelocity(), 2, 1, 4.25},
        {"velocity, wave 29", survival::mobVelocity(), 3, 9, 6.15},
        {"velocity, wave 31: the cap", survival::mobVelocity(), 4, 1, 7},
        {"gems, wave 1", survival::gemMultiplier(), 1, 1, 1},
        {"gems, wave 25", survival::gemMultiplier(), 3, 5, 3},
        {"gems, wave 150: the cap", survival::gemMultiplier(), 15, 10, 10},
        {"count 1>2, pass 1", survival::firstPassCount(1, 2), 1, 4, 1},
        {"count 1>2, pass 2", survival::firstPassCount(1, 2), 2, 4, 2},
        {"count 1>2, pass 7", survival::firstPassCount(1, 2), 7, 4, 2},
        {"count 3>4, pass 1", survival::firstPassCount(3, 4), 1, 3, 3},
        {"count 3>4, pass 2", survival::firstPassCount(3, 4), 2, 3, 4},
    };
    for (const Case& c : cases) EXPECT_NEAR(valueAt(c.modifier, c.itteration, c.k), c.expected, 1e-9) << c.what;
}

TEST(SurvivalWaves, TenWavesOfTheirLengthsWithSpeedAndGemsOnEveryRegularOne) {
    const std::vector<engine::WaveDefinition> waves = survival::waves();
    ASSERT_EQ(waves.size(), 10u);
    const std::size_t actions[] = {17, 16, 18, 12, 16, 23, 17, 19, 24, 1};
    for (std::size_t k = 0; k < waves.size(); ++k) {
        // The actions are optional, so this must stop the test before the next line dereferences
        // them.
        ASSERT_TRUE(waves[k].actions) << "wave " << k + 1;
        EXPECT_EQ(waves[k].actions->size(), actions[k]) << "wave " << k + 1;
    }
    // Stops short of the tenth wave, the boss's, which has its own speeds and an onStarted
    // callback. In pass 2 the speed starts at 2.75 + 1.5 = 4.25, and the ninth wave, number 19,
    // has 4.65.
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_NEAR(valueAt(waves[k].mobDetails.at("velocity"), 2, static_cast<int>(k) + 1), 4.25 + 0.05 * static_cast<double>(k), 1e-9);
        EXPECT_EQ(valueAt(waves[k].mobDetails.at("gemMultiplier"), 2, static_cast<int>(k) + 1), 2);
        EXPECT_FALSE(waves[k].onStarted) << "wave " << k + 1;
    }
}

// Wave 1 opens with a Vido Enthusiast at E, then the next three 3000 ms apart and a 5000 ms gap
// after the fourth; in wave 11 each of them is two, 100 ms apart, and the gaps are 300 ms shorter.
TEST(SurvivalWaves, TheFirstWaveOpensAtTheEastAndDoublesItsPairsInTheSecondPass) {
    // Copies the actions out of what waves() returns, so they stay usable after this statement.
    const std::vector<engine::WaveAction> opening = *survival::waves().front().actions;
    struct Step {
        double count, interval, endInterval;
    };
    const Step firstPass[] = {{1, 100, 3000}, {1, 100, 3000}, {1, 100, 3000}, {1, 100, 5000}};
    const Step secondPass[] = {{2, 100, 2700}, {2, 100, 2700}, {2, 100, 2700}, {2, 100, 4700}};
    for (std::size_t a = 0; a < 4; ++a) {
        const engine::WaveAction& action = opening[a];
        EXPECT_EQ(action.mobType, "mob-01");
        // std::get throws if the entry holds another kind of wave value, so this also requires the
        // spawn point to be a plain value here and not a computed one.
        EXPECT_EQ(std::get<utils::Value>(action.mobDetails.at("spawnPointName")), "SpawnPoint2");
        for (int pass : {1, 2}) {
            // valueAt is called with k = 1, so the two passes stand for waves 1 and 11. The count
            // and the end gap change between them, while the 100 ms interval does not.
            const Step& step = pass == 1 ? firstPass[a] : secondPass[a];
            EXPECT_EQ(valueAt(*action.spawningDetails.count, pass, 1), step.count) << "action " << a << ", pass " << pass;
            EXPECT_EQ(valueAt(*action.spawningDetails.interval, pass, 1), step.interval) << "action " << a << ", pass " << pass;
            EXPECT_EQ(valueAt(*action.spawningDetails.endInterval, pass, 1), step.endInterval) << "action " << a << ", pass " << pass;
        }
    }
}

// Hit points grow by 250 a pass from 500, and speed by 0.5 from 5 up to 7, so pass 6 stays at 7
// instead of 7.5. The spawn point is the pass modulo 4, plus 1: pass 3 gives SpawnPoint4 and pass
// 4 wraps round to SpawnPoint1.
TEST(SurvivalWaves, TheBossOfEveryTenthWaveComesStrongerFromTheNextSpawnPointRoundTheArena) {
    const engine::WaveDefinition boss = survival::waves().back();
    ASSERT_EQ(boss.actions->size(), 1u);
    const engine::WaveAction& spawn = boss.actions->front();
    EXPECT_EQ(spawn.mobType, "mini-boss-01");
    ASSERT_TRUE(spawn.order);
    EXPECT_EQ(spawn.order->type, Enums::OrderType::FOLLOW);
    EXPECT_FALSE(spawn.order->target);
    EXPECT_TRUE(boss.onStarted);
    EXPECT_TRUE(boss.onComplete);
    struct Case {
        int wave;
        const char* spawnPoint;
        double hps, velocity;
    };
    const Case cases[] = {{10, "SpawnPoint2", 500, 5},
                          {20, "SpawnPoint3", 750, 5.5},
                          {30, "SpawnPoint4", 1000, 6},
                          {40, "SpawnPoint1", 1250, 6.5},
                          {50, "SpawnPoint2", 1500, 7},
                          {60, "SpawnPoint3", 1750, 7}};
    for (const Case& c : cases) {
        // Holds for multiples of ten, the last wave of each pass: wave 40 belongs to pass 4.
        const int itteration = c.wave / 10;
        const engine::WaveValues::Progress at{.waveNumber = c.wave, .waveItteration = itteration};
        // The spawn point is looked up in the action's own details, while hit points, speed and
        // loot come from the wave's.
        EXPECT_EQ(evaluate(spawn.mobDetails.at("spawnPointName"), "spawnPointName", at), c.spawnPoint) << "wave " << c.wave;
        // Evaluates the whole map at once for this wave and pass, giving one value keyed by
        // property name.
        const utils::Value details = evaluate(boss.mobDetails, at);
        EXPECT_EQ(details["hps"].get<double>(), c.hps) << "wave " << c.wave;
        // His ceiling is his own total, so his first hit takes off no more than it deals.
        EXPECT_EQ(details["maximumHps"].get<double>(), c.hps) << "wave " << c.wave;
        EXPECT_NEAR(details["velocity"].get<double>(), c.velocity, 1e-9) << "wave " << c.wave;
        EXPECT_EQ(details["gemMultiplier"].get<double>(), itteration) << "wave " << c.wave;
        EXPECT_EQ(details["additionalLoot"].size(), 7u);
    }
}

}  // namespace
