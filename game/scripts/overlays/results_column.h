#pragma once
// The column of result lines both results overlays show: each line its caption on the left and
// its value on the right, all fading in together while they slide down from the column's top;
// under them, for the campaign, four star outlines filled one after another, the gems the level
// pays and, in development builds, the score.
#include <memory>
#include <optional>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/image.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/levels/results.h"

namespace overlays {

namespace ResultsColumnLook {
inline constexpr double WIDTH = 200;
inline constexpr double FONT_SIZE = 12;
inline constexpr double FRACTION_GAP = 5;
inline constexpr double BONUS_SPACER = 5;
inline constexpr double LINE_FADE_TIME = 750;
inline constexpr double GAP = 10;
inline constexpr int STAR_COUNT = 4;
inline constexpr double STAR_SIZE = 50;
inline constexpr double STAR_SPACING = 5;
inline constexpr double STAR_START_SIZE = 500;
inline constexpr double STAR_GROW_TIME = 800;
// The gems amount and the score end this far from the column's left edge.
inline constexpr double AMOUNT_RIGHT = 195;
}  // namespace ResultsColumnLook

// The campaign's row of stars and its reward.
struct ResultsStars {
    int stars = 0;
    int reward = 0;
    // Shown in development builds only.
    std::optional<double> score;
};

struct ResultsColumnParams {
    components::ComponentPtr parent;
    // Completed lines (types and percentages set).
    std::vector<levels::ResultsItem> lines;
    std::optional<ResultsStars> stars;
};

struct ResultsColumn {
    std::shared_ptr<components::LinearLayout> layout;
    // One per line: the caption and the texts at the right (value, then fraction when shown).
    struct Line {
        std::shared_ptr<components::AbsoluteLayout> layout;
        std::shared_ptr<components::Text> caption, value, fraction;
    };
    std::vector<Line> lines;
    // Campaign only.
    std::shared_ptr<components::AbsoluteLayout> starRow;
    std::vector<std::shared_ptr<components::Image>> outlines, filled;
    std::shared_ptr<components::Text> gemsAmount, score;
    int stars = 0;
};

// Builds the column into the parent, every line in its place: the caller places the column.
std::shared_ptr<ResultsColumn> buildResultsColumn(const ResultsColumnParams& params);
// The lines fade in sliding down from the column's top, and the stars fill one after another;
// the scope (the overlay's) ends the fades and the timers with it.
void startResultsColumn(const std::shared_ptr<ResultsColumn>& column, components::Scope& scope);

}  // namespace overlays
