#pragma once
// What a level's end hands its results overlay: the lines it shows and the numbers the overlay
// scores, rewards and records. The flavours build them (a campaign win at the moment of the win,
// a loss and a survival run at the end of their wait); the overlays compute the rest.
#include <optional>
#include <string>
#include <vector>

#include "scripts/controls/gem_counter.h"

namespace levels {

inline constexpr const char* CAMPAIGN_RESULTS_OVERLAY = "scripts.overlays.campaign_level_complete";
inline constexpr const char* SURVIVAL_RESULTS_OVERLAY = "scripts.overlays.survival_level_complete";

// One line of a results overlay.
struct ResultsItem {
    enum class Type { PERCENTAGE = 0, TIME = 1, BONUS = 2, NUMBER = 3 };

    std::string caption;
    // PERCENTAGE when unset.
    std::optional<Type> type;
    // TIME: milliseconds.
    double value = 0;
    // PERCENTAGE: the total.
    double outOf = 0;
    // Added to the line's percentage for the score, the sum capped at 100.
    std::optional<double> autoBonus;
    // PERCENTAGE: value / outOf x 100 (100 when outOf is 0), worked out by the overlay.
    std::optional<double> percentage;
};

// The campaign results overlay's parameters.
struct LevelResult {
    int worldIndex = 0, levelIndex = 0;
    bool won = false;
    // Losses only.
    std::optional<std::string> lostCaption;
    // One per extra result of the level, in order.
    std::vector<ResultsItem> results;
    int startingEnemies = 0;
    int killedEnemies = 0;
    double totalHps = 0, remainingHps = 0;
    double playTime = 0;  // ms
    // Pays the reward; without one no gems fly.
    controls::GemCounterPtr gemCounter;
    // A level script's own reward: for four stars, or by star count (index 0 to 4).
    std::optional<double> gemReward;
    std::optional<std::vector<double>> gemRewards;
};

// The survival results overlay's parameters.
struct SurvivalResult {
    int survivalLevelIndex = 0;
    std::string caption;
    bool newRecord = false;
    int wavesCompleted = 0;
    int killedEnemies = 0;
    double playTime = 0;  // ms
    controls::GemCounterPtr gemCounter;
    std::vector<ResultsItem> results;
};

}  // namespace levels
