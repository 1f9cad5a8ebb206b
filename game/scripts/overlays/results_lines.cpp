/*
 * Builds the line items of a campaign or survival result and turns a finished item into the text
 * shown for it. Both builders start from a copy of the level's own lines, append theirs in display
 * order and end with ResultsScore::complete. The text functions hold no state and go through
 * ResultsScore::typeOf, so they also accept a line whose type was never set.
 */
#include "scripts/overlays/results_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "scripts/overlays/results_score.h"
#include "scripts/services/strings.h"
#include "scripts/utils/format.h"
#include "scripts/utils/number.h"
#include "scripts/utils/string.h"

namespace overlays::ResultsLines {

namespace {

using Item = levels::ResultsItem;
using Type = Item::Type;
using services::StatsService;

std::string caption(const char* stringId) { return utils::initcap(services::StringsService::getString(stringId)); }

// Hits and shots are summed over the whole stats record. With no shots fired outOf is 0, which
// percentageOf turns into 100 rather than a division by zero.
Item accuracy(const services::StatsRecord& stats) {
    return {.caption = caption("words.accuracy"),
            .type = Type::PERCENTAGE,
            .value = static_cast<double>(StatsService::sumOfType(stats, StatsService::Type::HIT)),
            .outOf = static_cast<double>(StatsService::sumOfType(stats, StatsService::Type::FIRED))};
}

Item number(const char* stringId, double value) { return {.caption = caption(stringId), .type = Type::NUMBER, .value = value}; }

}  // namespace

std::vector<Item> campaignLines(const levels::LevelResult& result, const services::StatsRecord& stats, bool lockOn) {
    std::vector<Item> lines = result.results;
    Item aim = accuracy(stats);
    // The lift goes into autoBonus, not into value, so it raises the score while the line still
    // shows the true figure: 50 of 100 hits reads 50% but counts as 90.
    aim.autoBonus = ACCURACY_LIFT;
    lines.push_back(aim);
    if (!lockOn) lines.push_back({.caption = caption("phrases.noLockOnBonus"), .type = Type::BONUS, .value = NO_LOCK_ON_BONUS});
    // Kills are capped at the starting count, so enemies added during play cannot push the line
    // past 100%: 12 kills in a level that began with 10 give 10 of 10.
    lines.push_back({.caption = caption("words.enemies"),
                     .type = Type::PERCENTAGE,
                     .value = static_cast<double>(std::min(result.killedEnemies, result.startingEnemies)),
                     .outOf = static_cast<double>(result.startingEnemies)});
    lines.push_back({.caption = caption("words.life"), .type = Type::PERCENTAGE, .value = result.remainingHps, .outOf = result.totalHps});
    lines.push_back({.caption = caption("words.time"), .type = Type::TIME, .value = result.playTime});
    // Runs last so that the level's own lines, which may lack a type, are completed along with the
    // ones added here.
    ResultsScore::complete(lines);
    return lines;
}

std::vector<Item> survivalLines(const levels::SurvivalResult& result, const services::StatsRecord& stats, int reward) {
    std::vector<Item> lines = result.results;
    lines.push_back(number("words.wavesCompleted", result.wavesCompleted));
    lines.push_back(number("words.enemies", result.killedEnemies));
    lines.push_back(accuracy(stats));
    lines.push_back({.caption = caption("words.time"), .type = Type::TIME, .value = result.playTime});
    lines.push_back(number("words.gems", reward));
    ResultsScore::complete(lines);
    return lines;
}

std::string percentageText(double percentage) { return utils::formatText("(%d%%)", percentage); }

std::string valueText(const Item& line) {
    switch (ResultsScore::typeOf(line)) {
        case Type::PERCENTAGE:
            // A stored percentage wins; a line that was not completed gets its percentage worked
            // out on the spot.
            return percentageText(line.percentage.value_or(ResultsScore::percentageOf(line)));
        case Type::TIME: {
            // The value is in milliseconds and part seconds are dropped: 185,900 becomes 185
            // seconds, then 3 minutes and a remainder of 5, shown as "3m5s".
            const double seconds = std::floor(line.value / 1000);
            return utils::formatText("%dm%ds", std::floor(seconds / 60), std::fmod(seconds, 60));
        }
        case Type::NUMBER:
            return groupDigits(utils::Number::roundText(line.value));
        case Type::BONUS:
            break;
    }
    return "";
}

std::string fractionText(const Item& line) {
    if (ResultsScore::typeOf(line) != Type::PERCENTAGE) return "";
    return utils::formatText("%d/%d", line.value, line.outOf);
}

std::string groupDigits(const std::string& text) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Without a digit in the text both iterators stand at its end, so the text comes back
    // unchanged. A sign or a decimal part stays outside the run: "-1234.56" becomes "-1,234.56".
    const auto first = std::ranges::find_if(text, isDigit);
    const auto past = std::find_if_not(first, text.end(), isDigit);
    const std::string digits(first, past);
    std::string grouped;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // The digits still to come, this one included, decide the comma. For "1234567" they number
        // 6 at k = 1 and 3 at k = 4, giving "1,234,567"; k > 0 keeps a comma from leading "950".
        if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ',';
        grouped += digits[k];
    }
    return std::string(text.begin(), first) + grouped + std::string(past, text.end());
}

}  // namespace overlays::ResultsLines
