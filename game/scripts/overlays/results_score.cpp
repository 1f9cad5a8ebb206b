/*
 * Computes percentages, the campaign score and the gem reward as plain functions of their input,
 * without stored state. The line builders call complete on their finished list, and score then
 * averages the percentages that it left in the lines. The reward is separate: baseReward picks the
 * amount for the stars and campaignReward shrinks and rounds it.
 */
#include "scripts/overlays/results_score.h"

#include <algorithm>
#include <cmath>

#include "scripts/utils/number.h"

namespace overlays::ResultsScore {

using Type = levels::ResultsItem::Type;

Type typeOf(const levels::ResultsItem& line) { return line.type.value_or(Type::PERCENTAGE); }

double percentageOf(const levels::ResultsItem& line) {
    if (line.outOf == 0) return 100;
    return line.value / line.outOf * 100;
}

void complete(std::vector<levels::ResultsItem>& lines) {
    for (levels::ResultsItem& line : lines) {
        line.type = typeOf(line);
        if (line.type == Type::PERCENTAGE) line.percentage = percentageOf(line);
    }
}

// The lift is capped per line, before the mean: 80 lifted by 40 counts as 100, with a second line
// of 50 the mean is 75, and a bonus of 5 makes 80. Without PERCENTAGE lines the mean is 0 and the
// bonus alone remains.
double score(const std::vector<levels::ResultsItem>& lines) {
    double sum = 0, bonus = 0;
    int counted = 0;
    for (const levels::ResultsItem& line : lines) {
        if (typeOf(line) == Type::BONUS) bonus += line.value;
        if (typeOf(line) != Type::PERCENTAGE) continue;
        double value = line.percentage.value_or(percentageOf(line));
        if (line.autoBonus) value = std::min(MAX_SCORE, value + *line.autoBonus);
        sum += value;
        ++counted;
    }
    const double mean = counted > 0 ? utils::Number::round(sum / counted, 1) : 0;
    return std::min(MAX_SCORE, mean + bonus);
}

namespace {

// A star count outside the level's list falls through to the formula. World 2, level 3 is worth
// 400 + 50 = 450 for four stars, so three stars give 337.5.
double baseReward(const RewardInput& input) {
    if (input.gemRewards && input.stars >= 0 && static_cast<std::size_t>(input.stars) < input.gemRewards->size()) {
        return (*input.gemRewards)[static_cast<std::size_t>(input.stars)];
    }
    const double forFourStars = input.gemReward ? *input.gemReward : 200.0 * input.worldIndex + 25.0 * (input.levelIndex - 1);
    return forFourStars * input.stars / 4;
}

}  // namespace

int campaignReward(const RewardInput& input) {
    double base = baseReward(input);
    // A first win has wins = 1 and is not halved; a loss counts all its wins, as none is from this
    // play. A base of 337.5 on the third win is halved twice to 84.375, floored to 84 and raised
    // to 100. Zero stays zero.
    int halvings = input.wins;
    if (input.won) {
        halvings = std::max(0, input.wins - 1);
    } else {
        base /= 2;
    }
    const int reward = static_cast<int>(std::floor(base / std::pow(2.0, halvings)));
    if (reward % REWARD_UNIT == 0) return reward;
    return (reward / REWARD_UNIT + 1) * REWARD_UNIT;
}

}  // namespace overlays::ResultsScore
