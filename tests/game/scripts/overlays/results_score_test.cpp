// The campaign score and reward: percentages of the lines (100 for a total of 0, never capped),
// the mean to one decimal with each line's lift capped at 100, the bonus added after the mean,
// the stars of the score, and the reward halved for a loss and for every earlier win, rounded
// down and then up to a multiple of 25.
#include "scripts/overlays/results_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/services/score.h"

namespace {

namespace Score = overlays::ResultsScore;
using Item = levels::ResultsItem;
using Type = Item::Type;

// Leaves type and percentage unset, so complete() has to supply both before a score is taken. The
// lift is empty unless a case gives one.
Item percent(double value, double outOf, std::optional<double> lift = {}) {
    return {.caption = "p", .value = value, .outOf = outOf, .autoBonus = lift};
}
// The value is in points of the final score, not a share of a total.
Item bonus(double value) { return {.caption = "b", .type = Type::BONUS, .value = value}; }
Item time(double ms) { return {.caption = "t", .type = Type::TIME, .value = ms}; }

TEST(ResultsPercentages, AMissingTypeIsAPercentageAndAZeroTotalCountsAsWhole) {
    // complete() changes the lines in place. Time and bonus lines must come out without a
    // percentage, or they could be taken for part of the mean.
    std::vector<Item> lines = {percent(2, 3), percent(0, 0), percent(15, 10), time(5000), bonus(5)};
    Score::complete(lines);
    ASSERT_EQ(lines[0].type, Type::PERCENTAGE);
    EXPECT_NEAR(*lines[0].percentage, 66.6666666, 1e-6);
    EXPECT_DOUBLE_EQ(*lines[1].percentage, 100);
    EXPECT_DOUBLE_EQ(*lines[2].percentage, 150) << "not capped";
    EXPECT_FALSE(lines[3].percentage.has_value());
    EXPECT_FALSE(lines[4].percentage.has_value());
    EXPECT_EQ(lines[3].type, Type::TIME);
}

TEST(ResultsScore, MeanOfLiftedPercentagesToOneDecimalThenTheBonusCappedAt100) {
    // Lifted accuracy: 60 + 40, 80 and 45 average to 75. With the lift capped, 90 + 40 counts as
    // 100 and averages with 50 to 75; uncapped it would give 90 and a fourth star. A bonus is no
    // member of the mean: 85 + 5 is 90, and 98 + 5 stops at 100.
    const struct {
        const char* name;
        std::vector<Item> lines;
        double score;
        int stars;
    } cases[] = {
        {"no shot fired: 0/0 accuracy counts 100", {percent(0, 0, 40), percent(10, 10), percent(100, 100)}, 100, 4},
        {"lifted accuracy", {percent(6, 10, 40), percent(8, 10), percent(45, 100)}, 75.0, 3},
        {"the lift stops at 100", {percent(9, 10, 40), percent(50, 100)}, 75.0, 3},
        {"89.96 rounds up to four stars", {percent(8996, 10000), percent(8996, 10000)}, 90.0, 4},
        {"89.94 stays at three stars", {percent(8994, 10000), percent(8994, 10000)}, 89.9, 3},
        {"the bonus after the mean", {percent(85, 100), bonus(5)}, 90, 4},
        {"the bonus cannot pass 100", {percent(98, 100), bonus(5)}, 100, 4},
        {"a time line is not counted", {percent(50, 100), time(90000)}, 50, 1},
        {"a zero total counts 100", {percent(0, 0), percent(30, 100)}, 65, 2},
        {"below 40 earns no star", {percent(39, 100)}, 39, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the cases are const and complete() writes into the lines it is given.
        std::vector<Item> lines = c.lines;
        Score::complete(lines);
        const double score = Score::score(lines);
        EXPECT_NEAR(score, c.score, 1e-9);
        // The stars are taken from the rounded score, which is why 89.96 reaches the four stars
        // that begin at 90 while 89.94, rounded to 89.9, does not.
        EXPECT_EQ(services::ScoreService::scoreToStars(score), c.stars);
    }
}

TEST(ResultsReward, HalvedForALossAndForEachEarlierWinRoundedUpToTwentyFives) {
    // For a won level the wins already include this one, so wins = 1 halves nothing and wins = 2
    // halves once. A loss halves once by itself and once more for each win on record: 1-1 with two
    // stars is worth 100, so 50 when never won and 25 after one win.
    const struct {
        const char* name;
        // A single gemReward is the four-star amount, shared out by stars: 1000 at two stars gives
        // 500. The gemRewards list is indexed by the star count and goes first: entry 2 is 120,
        // halved for the loss to 60, then raised to 75. With two entries there is none for four
        // stars, so the usual 200 applies.
        Score::RewardInput input;
        // Rounding down comes before rounding up to 25, and the order decides the smallest
        // rewards. The eighth win is 200/128 = 1.56, cut to 1 and raised to 25; the ninth is
        // 200/256 = 0.78, cut to 0, and stays 0. Rounding up alone would pay 25 for every later
        // win.
        int reward;
    } cases[] = {
        {"1-1, four stars, first win", {.worldIndex = 1, .levelIndex = 1, .stars = 4, .won = true, .wins = 1}, 200},
        {"1-1, three stars, first win", {.worldIndex = 1, .levelIndex = 1, .stars = 3, .won = true, .wins = 1}, 150},
        {"2-3, three stars, first win: 337.5", {.worldIndex = 2, .levelIndex = 3, .stars = 3, .won = true, .wins = 1}, 350},
        {"2-3, three stars, second win: 168.75", {.worldIndex = 2, .levelIndex = 3, .stars = 3, .won = true, .wins = 2}, 175},
        {"1-1 lost with two stars, never won", {.worldIndex = 1, .levelIndex = 1, .stars = 2, .won = false, .wins = 0}, 50},
        {"1-1 lost with two stars after one win", {.worldIndex = 1, .levelIndex = 1, .stars = 2, .won = false, .wins = 1}, 25},
        {"1-2, one star, fifth win: 3.52", {.worldIndex = 1, .levelIndex = 2, .stars = 1, .won = true, .wins = 5}, 25},
        {"1-1, four stars, eighth win: 1.56", {.worldIndex = 1, .levelIndex = 1, .stars = 4, .won = true, .wins = 8}, 25},
        {"1-1, four stars, ninth win: below 1", {.worldIndex = 1, .levelIndex = 1, .stars = 4, .won = true, .wins = 9}, 0},
        {"no stars", {.worldIndex = 3, .levelIndex = 7, .stars = 0, .won = true, .wins = 1}, 0},
        {"the level's reward for four stars", {.worldIndex = 1, .levelIndex = 1, .stars = 2, .won = true, .wins = 1, .gemReward = 1000}, 500},
        {"the level's reward by stars wins over both",
         {.worldIndex = 1, .levelIndex = 1, .stars = 2, .won = false, .wins = 0, .gemReward = 1000, .gemRewards = std::vector<double>{0, 10, 120, 300, 400}},
         75},
        {"a star count past the level's list falls back",
         {.worldIndex = 1, .levelIndex = 1, .stars = 4, .won = true, .wins = 1, .gemRewards = std::vector<double>{0, 10}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Score::campaignReward(c.input), c.reward);
    }
}

}  // namespace
