#pragma once
// The arithmetic of a results overlay: the percentages of its lines, the campaign score (at most
// 100) and the gem reward a campaign level pays for its stars, its world and level and how often
// it was won before.
#include <optional>
#include <vector>

#include "scripts/levels/results.h"

namespace overlays::ResultsScore {

inline constexpr double MAX_SCORE = 100;
inline constexpr int REWARD_UNIT = 25;
inline constexpr int GEMS_PER_WAVE = 50;

// The line's type, PERCENTAGE when it has none.
levels::ResultsItem::Type typeOf(const levels::ResultsItem& line);
// value / outOf x 100, not capped; 100 when outOf is 0.
double percentageOf(const levels::ResultsItem& line);
// Sets every missing type to PERCENTAGE and the percentage of every PERCENTAGE line.
void complete(std::vector<levels::ResultsItem>& lines);

// The mean of the PERCENTAGE lines (each lifted by its autoBonus up to 100), rounded to one
// decimal, plus the BONUS lines' values, capped at 100. Expects completed lines.
double score(const std::vector<levels::ResultsItem>& lines);

struct RewardInput {
    int worldIndex = 1, levelIndex = 1;
    int stars = 0;
    bool won = false;
    // Wins of the level so far, this play's win included.
    int wins = 0;
    // A level's own reward for four stars, or by star count (index 0 to 4).
    std::optional<double> gemReward;
    std::optional<std::vector<double>> gemRewards;
};

// The base for the stars (the level's own rewards first), halved for a loss and once for each
// earlier win, rounded down and then up to the next multiple of 25.
int campaignReward(const RewardInput& input);

}  // namespace overlays::ResultsScore
