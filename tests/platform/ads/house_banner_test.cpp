/*
 * Checks the house banner on a harness runtime. Showing has an effect only after a successful
 * start; a repeated show moves and scales the banner already there, and remove takes it off the
 * stage. The second test covers a refused key.
 */
#include "platform/ads/house_banner.h"

#include <gtest/gtest.h>

#include "testing/harness/harness.h"

namespace platform {
namespace {

TEST(HouseBanner, ShowsAtItsCornerAndScaleMovesWhenShownAgainAndGoes) {
    harness::Harness h;
    HouseBanner banner(h.runtime());
    banner.show(10, 5, 1);
    EXPECT_FALSE(banner.isShown()) << "not started";
    ASSERT_TRUE(banner.start(""));
    banner.show(10, 5, 1);
    h.step();
    Rect at = h.find("houseBanner")->contentBounds();
    EXPECT_DOUBLE_EQ(at.xMin, 10);
    EXPECT_DOUBLE_EQ(at.yMin, 5);
    EXPECT_DOUBLE_EQ(at.width(), HouseBanner::BANNER_WIDTH);
    EXPECT_DOUBLE_EQ(at.height(), HouseBanner::BANNER_HEIGHT);

    banner.show(100, 40, 2);
    at = h.find("houseBanner")->contentBounds();
    EXPECT_DOUBLE_EQ(at.xMin, 100);
    EXPECT_DOUBLE_EQ(at.height(), 2 * HouseBanner::BANNER_HEIGHT);
    // Still one child after two shows: the banner was moved, not added again.
    EXPECT_EQ(h.runtime().stage().top()->numChildren(), 1u);

    banner.remove();
    EXPECT_FALSE(banner.isShown());
    EXPECT_EQ(h.find("houseBanner"), nullptr);
}

TEST(HouseBanner, RefusesAKeyThatIsNot32HexadecimalDigits) {
    harness::Harness h;
    HouseBanner banner(h.runtime());
    EXPECT_FALSE(banner.start("0123"));
    banner.show(0, 0, 1);
    EXPECT_FALSE(banner.isShown());
    // A refused key does not spoil the object, which starts with a well-formed one afterwards.
    EXPECT_TRUE(banner.start(std::string(32, 'F')));
}

}  // namespace
}  // namespace platform
