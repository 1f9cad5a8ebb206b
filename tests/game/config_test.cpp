/*
 * Checks config::contentArea on pairs of screen sides: 1536 / 2048 is 0.75, so the short side is
 * 360 and the long one 360 / 0.75 = 480, while 900 / 1600 is 0.5625 and gives 320.
 */
#include "config.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentArea, ShortSideOf360AboveAnAspectOf07Else320AndTheLongSideUnrounded) {
    struct Case {
        double shortSide, longSide, width, height;
    };
    const Case cases[] = {
        {1536, 2048, 360, 480},
        {640, 960, 320, 480},
        {640, 1136, 320, 568},
        {700, 1000, 320, 457.14285714285717},  // exactly 0.7 is not above it
        {750, 1000, 360, 480},
        {900, 1600, 320, 568.8888888888889},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shortSide << "x" << c.longSide);
        const config::ContentArea area = config::contentArea(c.shortSide, c.longSide);
        EXPECT_EQ(area.width, c.width);
        // The long side is a quotient, so it is allowed a few units of rounding in the last place.
        EXPECT_DOUBLE_EQ(area.height, c.height);
    }
}

}  // namespace
