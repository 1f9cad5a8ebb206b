// The health bar: its width from the hit points and the bounds, the fill as current / total of
// that width (unclamped above, hidden at none), the numbers laid out from the left end, and the
// edges other bars are lined up by.
#include "scripts/controls/health_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scripts/components/assertion.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"
#include "support/game_harness.h"

namespace controls {
namespace {

class HealthBarTest : public testing::Test {
protected:
    harness::GameHarness h;
};

TEST_F(HealthBarTest, IsAsWideAsItsHitPointsWithinTheBounds) {
    // Without a width the hit points give it. The result is raised to at least 35, then cut to
    // maxWidth or 200: 20 becomes 35, 500 becomes 200, and a width of 10 with maxWidth 20 goes to
    // 35 first and ends at 20.
    const struct {
        double hps;
        std::optional<double> width, maxWidth;
        double expected;
    } cases[] = {
        {20, {}, {}, 35},    {100, {}, {}, 100}, {500, {}, {}, 200}, {500, {}, 190, 190},
        {100, 60, {}, 60},   {100, 10, {}, 35},  {100, 300, {}, 200},
        {100, 10, 20, 20},  // a maxWidth under the lower bound still wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hps " << c.hps << " width " << c.width.value_or(-1) << " max " << c.maxWidth.value_or(-1));
        const auto bar = HealthBar::create({.hps = c.hps, .width = c.width, .maxWidth = c.maxWidth, .left = 0, .top = 0});
        EXPECT_DOUBLE_EQ(bar->display.fill->getWidth(), c.expected);
        // Numbers longer than a narrow bar widen its box.
        EXPECT_DOUBLE_EQ(bar->getWidth(), std::max(c.expected, bar->display.total->getRight()));
        EXPECT_DOUBLE_EQ(bar->display.background->getWidth(), c.expected);
        EXPECT_EQ(bar->display.total->getText(), bar->display.current->getText());
        bar->remove();
    }
}

TEST_F(HealthBarTest, TheFillStandsForTheShareOfTheTotalFromTheLeftEdge) {
    // The bar has a total of 100 and a width of 100, so the fill is as wide as the hit points:
    // 12.5 gives 12.5, and 150 runs past the frame instead of stopping at it. At 0 or below the
    // fill is hidden but the number is still written, -5 included.
    const struct {
        double hps;
        bool shown;
        double fraction;
        const char* text;
    } cases[] = {
        {100, true, 1, "100"}, {50, true, 0.5, "50"},   {150, true, 1.5, "150"}, {12.5, true, 0.125, "12.5"},
        {0, false, 0, "0"},    {-5, false, 0, "-5"},
    };
    // One bar goes through every case, so each starts from what the previous one left. The last
    // leaves the fill hidden, which the check after the loop builds on.
    const auto bar = HealthBar::create({.hps = 100, .left = 30, .top = 40});
    const double left = bar->display.background->getLeft();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hps);
        bar->setHealth(c.hps);
        EXPECT_EQ(bar->display.fill->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(bar->display.fill->getWidth(), 100 * c.fraction);
            // The left edge must hold while the width changes; a fill resized about its centre
            // would drift inwards.
            EXPECT_DOUBLE_EQ(bar->display.fill->getLeft(), left);
        }
        EXPECT_EQ(bar->display.current->getText(), c.text);
        EXPECT_EQ(bar->display.total->getText(), "100");
    }
    // Shown again once there is something to show.
    bar->setHealth(25);
    EXPECT_TRUE(bar->display.fill->isVisible());
    EXPECT_DOUBLE_EQ(bar->display.fill->getWidth(), 25);
}

TEST_F(HealthBarTest, ANewTotalShowsAFullBarOfItsOwnWidth) {
    const auto bar = HealthBar::create({.hps = 100});
    bar->setHealth(30);
    // Sets the current value as well as the total, so the earlier 30 is gone. The width is not
    // worked out anew from 80 but stays 100, and 40 of 80 then fills 50.
    bar->setTotalHealth(80);
    EXPECT_EQ(bar->display.current->getText(), "80");
    EXPECT_EQ(bar->display.total->getText(), "80");
    EXPECT_TRUE(bar->display.fill->isVisible());
    // The frame keeps its width; the fill spans it.
    EXPECT_DOUBLE_EQ(bar->display.fill->getWidth(), 100);
    bar->setHealth(40);
    EXPECT_DOUBLE_EQ(bar->display.fill->getWidth(), 50);
}

TEST_F(HealthBarTest, TheNumbersFollowEachOtherFromTheLeftEndOnTheMiddleLine) {
    const auto bar = HealthBar::create({.hps = 100, .height = 20, .left = 0, .top = 0});
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto& d = bar->display;
        EXPECT_DOUBLE_EQ(d.current->getLeft(), HealthBarConstants::TEXT_MARGIN);
        EXPECT_DOUBLE_EQ(d.separator->getLeft(), d.current->getRight());
        EXPECT_DOUBLE_EQ(d.total->getLeft(), d.separator->getRight());
        for (const auto& text : {d.current, d.separator, d.total}) EXPECT_DOUBLE_EQ(text->getY(), d.background->getY());
        EXPECT_EQ(d.separator->getText(), "/");
    };
    check("made");
    // Going from 100 to 5 makes the first number shorter. The separator and the total have to move
    // up to it, or a gap would open.
    const double separatorAt = bar->display.separator->getLeft();
    bar->setHealth(5);
    check("after a shorter value");
    EXPECT_LT(bar->display.separator->getLeft(), separatorAt);
}

TEST_F(HealthBarTest, IsPlacedByItsEdgesOrItsCentreAndGivesTheFrameInsideTheOutline) {
    // The box is the bar with its outline of 1 all round.
    const auto byEdges = HealthBar::create({.hps = 100, .left = 30, .top = 40});
    EXPECT_DOUBLE_EQ(byEdges->display.layout->getLeft(), 30);
    EXPECT_DOUBLE_EQ(byEdges->getLeft(), 30);
    EXPECT_DOUBLE_EQ(byEdges->getWidth(), 100);
    // 30 + 100 + 2 for the outline on both sides. The width leaves the outline out while the right
    // edge and the height take it in, so left plus width is not the right edge. Vertically the
    // numbers do add up: 39 + 17 = 56.
    EXPECT_DOUBLE_EQ(byEdges->getRight(), 132);
    EXPECT_DOUBLE_EQ(byEdges->getTop(), 39);
    EXPECT_DOUBLE_EQ(byEdges->getHeight(), 17);
    EXPECT_DOUBLE_EQ(byEdges->getBottom(), 56);

    // Left is emptied explicitly so that x and y place the bar by its centre.
    const auto byCentre = HealthBar::create({.hps = 100, .left = std::nullopt, .x = 300, .y = 200});
    EXPECT_DOUBLE_EQ(byCentre->display.layout->getX(), 300);
    EXPECT_DOUBLE_EQ(byCentre->display.layout->getY(), 200);
    // A second bar lined up under the first.
    const auto under = HealthBar::create({.hps = 60, .left = byEdges->getLeft(), .top = byEdges->getBottom() + 4});
    EXPECT_DOUBLE_EQ(under->getLeft(), byEdges->getLeft());
    EXPECT_GT(under->getTop(), byEdges->getBottom());
}

TEST_F(HealthBarTest, ShowsHidesAndLeavesTheDisplayAsAWhole) {
    const auto bar = HealthBar::create({.hps = 10, .color = components::ColorList{0, 200, 0, 255}});
    EXPECT_EQ(bar->display.fill->getColor(), components::ComponentColor(components::ColorList{0, 200, 0, 255}));
    bar->hide();
    EXPECT_FALSE(bar->display.layout->isVisible());
    bar->show();
    EXPECT_TRUE(bar->display.layout->isVisible());
    bar->remove();
    EXPECT_TRUE(bar->display.layout->isRemoved());
}

// Fault mended: a total of 0 drew a fill of infinite width.
TEST_F(HealthBarTest, ATotalOfNoHitPointsDrawsNoFillAndIsReported) {
    // The log is shared and the writer captures `this`, so the destructor must put standard output
    // back before `lines` is gone. That also happens when the ASSERT below ends the test early.
    struct CapturedLog {
        std::vector<std::string> lines;
        CapturedLog() { utils::log.setWriter([this](std::string_view line) { lines.emplace_back(line); }); }
        ~CapturedLog() { utils::log.setWriter(utils::Log::standardOutput()); }
    } log;
    std::vector<std::string>& warnings = log.lines;
    // The share must not be taken from such a total: 0 / 0 is not a number, 10 / 0 is infinite,
    // and -30 / -20 = 1.5 would look like a proper fill.
    const struct {
        double total, hps;
    } cases[] = {{0, 0}, {0, 10}, {-20, 10}, {-20, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.total << " hps " << c.hps);
        // Emptied for each case, so that the count below is for these two bars alone: two reports,
        // although four calls follow the bad totals or bring them in.
        warnings.clear();
        const auto made = HealthBar::create({.hps = c.total, .left = 0, .top = 0});
        made->setHealth(c.hps);
        const auto changed = HealthBar::create({.hps = 40, .left = 0, .top = 0});
        changed->setTotalHealth(c.total);
        changed->setHealth(c.hps);
        for (const auto& bar : {made, changed}) {
            EXPECT_FALSE(bar->display.fill->isVisible());
            EXPECT_TRUE(std::isfinite(bar->display.fill->getWidth()));
            EXPECT_TRUE(std::isfinite(bar->getWidth()));
            EXPECT_EQ(bar->display.current->getText(), utils::Number::text(c.hps));
            bar->remove();
        }
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("A health bar's total must be above 0, not " + utils::Number::text(c.total)), std::string::npos)
            << warnings[0];
    }
    // A proper total afterwards draws its share again.
    const auto bar = HealthBar::create({.hps = 0, .width = 100, .left = 0, .top = 0});
    // The width of 100 is given because 0 hit points would lead to 35. The fill is then 25 / 50 of
    // 100.
    bar->setTotalHealth(50);
    bar->setHealth(25);
    EXPECT_TRUE(bar->display.fill->isVisible());
    EXPECT_DOUBLE_EQ(bar->display.fill->getWidth(), 50);
}

TEST_F(HealthBarTest, NeedsItsHitPoints) {
    try {
        HealthBar::create({});
        // Reached only if create returns; an exception of another type is not caught here and
        // fails the test too.
        FAIL() << "made without hps";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "A health bar needs hps: its starting and total hit points.");
    }
}

}  // namespace
}  // namespace controls
