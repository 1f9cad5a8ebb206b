#pragma once
// The lines each results overlay shows, in order, and the texts at their right ends: a
// percentage with its fraction, a time in minutes and seconds, a grouped number, or nothing.
#include <string>
#include <vector>

#include "scripts/levels/results.h"
#include "scripts/services/stats.h"

namespace overlays::ResultsLines {

inline constexpr double ACCURACY_LIFT = 40;
inline constexpr double NO_LOCK_ON_BONUS = 5;

// The level's extra lines, accuracy (lifted by 40 for the score), the no-lock-on bonus when
// lock-on is off, enemies beaten of those the level started with, life left, and the play time;
// completed (types and percentages set).
std::vector<levels::ResultsItem> campaignLines(const levels::LevelResult& result, const services::StatsRecord& stats,
                                               bool lockOn);
// The extra lines, waves completed, enemies killed, accuracy, the play time and the gems the
// waves earned; completed.
std::vector<levels::ResultsItem> survivalLines(const levels::SurvivalResult& result, const services::StatsRecord& stats,
                                               int reward);

// "(66%)" of a PERCENTAGE line, "3m5s" of a TIME line, "12,345" of a NUMBER line, "" of a BONUS.
std::string valueText(const levels::ResultsItem& line);
// "2/3" of a PERCENTAGE line; "" of the others.
std::string fractionText(const levels::ResultsItem& line);
// "(%d%%)" of a percentage, truncated toward zero.
std::string percentageText(double percentage);
// A comma before every group of three digits counted back from the end of the text's first run
// of digits; the text around that run unchanged ("1234567" -> "1,234,567", "950" -> "950").
std::string groupDigits(const std::string& text);

}  // namespace overlays::ResultsLines
