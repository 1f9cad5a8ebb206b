/*
 * Turns completed result lines into a stacked column and then animates it, in two calls. Building
 * puts the lines at their final places and the stars as outlines; starting runs transitions that
 * end at those places, so building must come first. The scope passed to the start owns the fades
 * and the star timers, while the timers hold the column weakly. Without star data, just the lines
 * and the gap below them are made.
 */
#include "scripts/overlays/results_column.h"

#include <algorithm>
#include <string>

#include "platform/transition/easing.h"
#include "scripts/components/rectangle.h"
#include "scripts/overlays/results_lines.h"
#include "scripts/overlays/results_score.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/number.h"
#include "scripts/utils/string.h"
#include "scripts/utils/text.h"

namespace overlays {

namespace {

namespace Look = ResultsColumnLook;
using Item = levels::ResultsItem;
using Type = Item::Type;

// Callers give one of left and right and leave the other empty: captions are pinned by the left
// edge, values, fractions and amounts by the right, so numbers of different length end on one
// line.
std::shared_ptr<components::Text> text(const std::string& content, const components::ComponentPtr& parent,
                                       std::optional<double> left, std::optional<double> right) {
    components::TextParams p;
    p.text = content;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = Look::FONT_SIZE;
    p.color = components::ColorList{255, 255, 255};
    p.parent = parent;
    p.left = left;
    p.right = right;
    p.top = 0;
    return components::Text::create(p);
}

// Each row is built whole before it joins the list, which stacks it by its full height.
std::shared_ptr<components::AbsoluteLayout> lineLayout() { return components::AbsoluteLayout::create(); }

// Wide enough for the widest percentage any line shows, so the fractions line up.
double percentageColumnWidth(const std::vector<Item>& lines) {
    // Optional rather than 0, to tell a list with no percentage line, which needs no width, from
    // one whose largest percentage is 0, whose text still has a width.
    std::optional<double> largest;
    for (const Item& line : lines) {
        if (ResultsScore::typeOf(line) != Type::PERCENTAGE) continue;
        const double p = line.percentage.value_or(ResultsScore::percentageOf(line));
        largest = largest ? std::max(*largest, p) : p;
    }
    if (!largest) return 0;
    return utils::TextUtil::getWidth(ResultsLines::percentageText(*largest), Look::FONT_SIZE, utils::Fonts::defaultFont);
}

ResultsColumn::Line buildLine(const Item& item, const components::ComponentPtr& list, double percentageWidth) {
    ResultsColumn::Line line;
    line.layout = lineLayout();
    line.caption = text(item.caption, line.layout, 0, std::nullopt);
    if (ResultsScore::typeOf(item) == Type::BONUS) {
        // Invisible, but it makes the line as wide as the others, so the list keeps its caption
        // on the left edge.
        components::RectangleParams spacer;
        spacer.width = Look::BONUS_SPACER;
        spacer.height = Look::BONUS_SPACER;
        spacer.parent = line.layout;
        spacer.right = Look::WIDTH;
        spacer.top = 0;
        spacer.color = components::ColorList{0, 0, 0, 0};
        components::Rectangle::create(spacer);
    } else {
        line.value = text(ResultsLines::valueText(item), line.layout, std::nullopt, Look::WIDTH);
    }
    // The fraction ends left of the widest percentage: if that is 30 wide, the right edge is at
    // 200 - 30 - 5 = 165 on each percentage line.
    if (ResultsScore::typeOf(item) == Type::PERCENTAGE) {
        line.fraction = text(ResultsLines::fractionText(item), line.layout, std::nullopt,
                             Look::WIDTH - percentageWidth - Look::FRACTION_GAP);
    }
    line.layout->setParent(list);
    return line;
}

void buildStars(ResultsColumn& column) {
    column.starRow = lineLayout();
    for (int k = 0; k < Look::STAR_COUNT; ++k) {
        components::ImageParams p;
        p.file = "images/buttons/star_outline.png";
        p.width = Look::STAR_SIZE;
        p.height = Look::STAR_SIZE;
        p.parent = column.starRow;
        // Left edges at 0, 55, 110 and 165.
        p.left = k * (Look::STAR_SIZE + Look::STAR_SPACING);
        p.top = 0;
        column.outlines.push_back(components::Image::create(p));
    }
    // Joins the list once whole, so the list stacks it under the lines by its full height.
    column.starRow->setParent(column.layout);
    // A filled star starts at 500 across, far larger than its row, so the row is drawn over the
    // result lines already there.
    column.starRow->toFront();
}

void growStars(const std::shared_ptr<ResultsColumn>& shared, int stars, components::Scope& scope) {
    // Capped by the outlines there are: 6 stars still start four timers, and 0 or less starts
    // none. The delays are 0, 800, 1600 and 2400, so each star starts as the one before it
    // finishes.
    for (int k = 0; k < std::min(stars, Look::STAR_COUNT); ++k) {
        // The scope ends the timer with the overlay, so a star never lands on an overlay that has gone.
        scope.performWithDelay(k * Look::STAR_GROW_TIME, [weak = std::weak_ptr<ResultsColumn>(shared), &scope, k](const platform::TimerEvent&) {
            const auto held = weak.lock();
            if (!held) return;
            ResultsColumn& column = *held;
            const auto& outline = column.outlines[static_cast<std::size_t>(k)];
            components::ImageParams p;
            p.file = "images/buttons/star.png";
            p.width = Look::STAR_SIZE;
            p.height = Look::STAR_SIZE;
            p.parent = column.starRow;
            p.x = outline->getX();
            p.y = outline->getY();
            auto star = components::Image::create(p);
            // The image is made at its final size of 50 on the outline; the transition starts it
            // at 500 and shrinks it to that, fast at first and slowly at the end.
            scope.from(star->display.primaryObject, {.width = Look::STAR_START_SIZE,
                                                     .height = Look::STAR_START_SIZE,
                                                     .time = Look::STAR_GROW_TIME,
                                                     .easing = platform::easing::outExpo});
            column.filled.push_back(std::move(star));
        });
    }
}

// Hands back the amount's text for the column to keep. It ends at 195, 5 short of the line values'
// right edge.
std::shared_ptr<components::Text> amountLine(ResultsColumn& column, const char* captionId, const std::string& amount) {
    auto line = lineLayout();
    text(utils::initcap(services::StringsService::getString(captionId)), line, 0, std::nullopt);
    auto shown = text(amount, line, std::nullopt, Look::AMOUNT_RIGHT);
    line->setParent(column.layout);
    return shown;
}

}  // namespace

std::shared_ptr<ResultsColumn> buildResultsColumn(const ResultsColumnParams& params) {
    auto column = std::make_shared<ResultsColumn>();
    components::LinearLayoutParams list;
    list.parent = params.parent;
    list.width = Look::WIDTH;
    column->layout = components::LinearLayout::create(list);

    // Measured over all lines before the first is built, since each fraction's place depends on
    // the widest percentage.
    const double percentageWidth = percentageColumnWidth(params.lines);
    for (const Item& item : params.lines) column->lines.push_back(buildLine(item, column->layout, percentageWidth));
    column->layout->insertGap(Look::GAP);

    if (params.stars) {
        // Kept for startResultsColumn, as building draws outlines only. Without star data it stays
        // 0 and no star grows.
        column->stars = params.stars->stars;
        buildStars(*column);
        column->gemsAmount = amountLine(*column, "words.gems", std::to_string(params.stars->reward));
        if (params.stars->score) column->score = amountLine(*column, "words.score", utils::Number::roundText(*params.stars->score, 1));
    }
    return column;
}

void startResultsColumn(const std::shared_ptr<ResultsColumn>& column, components::Scope& scope) {
    for (const ResultsColumn::Line& line : column->lines) {
        // The values given are the start, not the end: each line moves from y 0 and invisible to
        // the place the list has given it.
        scope.from(line.layout->display.primaryObject, {.y = 0, .alpha = 0, .time = Look::LINE_FADE_TIME});
    }
    growStars(column, column->stars, scope);
}

}  // namespace overlays
