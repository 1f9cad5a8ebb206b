// The game's content area as the runtime shows it: landscape, letterboxed into the window.
#include <gtest/gtest.h>

#include "config.h"
#include "support/game_harness.h"

namespace {

struct DeviceCase {
    int shortSide, longSide;
    double contentWidth, contentHeight;  // portrait terms
    double originXIn1280x720;            // letterbox bars at the sides of a 1280 x 720 window
    double scaleIn1280x720;              // content units per pixel there
};

const DeviceCase CASES[] = {
    {1536, 2048, 360, 480, -80.0, 0.5},
    {640, 960, 320, 480, -44.44444444444444, 1 / 2.25},
    {640, 1136, 320, 568, -0.4444444444444444, 1 / 2.25},
    {700, 1000, 320, 457.14285714285717, -55.87301587301587, 1 / 2.25},  // exactly 0.7 stays at 320
};

harness::HarnessOptions deviceOptions(int shortSide, int longSide) {
    harness::HarnessOptions options;
    options.identity = platform::SystemInfo::profileNamed("desktop");
    options.identity->pixelWidth = shortSide;
    options.identity->pixelHeight = longSide;
    options.contentArea = [](double s, double l) {
        const config::ContentArea a = config::contentArea(s, l);
        return platform::ContentSize{a.width, a.height};
    };
    return options;
}

}  // namespace

TEST(ContentAreaLetterbox, ExamplesShowLandscapeAndLetterboxIntoAnyWindow) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(testing::Message() << c.shortSide << "x" << c.longSide);
        harness::GameHarness h(deviceOptions(c.shortSide, c.longSide));
        const platform::ContentSize area = h.runtime().contentArea();
        EXPECT_DOUBLE_EQ(area.width, c.contentWidth);
        EXPECT_NEAR(area.height, c.contentHeight, 1e-9);

        // The window opens at the device's size: the content fills it, H wide and W high.
        platform::ScreenMetrics s = h.runtime().screen();
        EXPECT_NEAR(s.contentWidth, c.contentHeight, 1e-9);
        EXPECT_DOUBLE_EQ(s.contentHeight, c.contentWidth);
        EXPECT_NEAR(s.originX, 0, 1e-9);
        EXPECT_NEAR(s.originY, 0, 1e-9);
        EXPECT_NEAR(s.contentScaleX, c.contentWidth / c.shortSide, 1e-9);
        EXPECT_EQ(s.pixelWidth, c.shortSide);
        EXPECT_EQ(s.pixelHeight, c.longSide);
        EXPECT_EQ(s.statusBarHeight, 0);

        h.resizeWindow(1280, 720);
        h.step();
        s = h.runtime().screen();
        EXPECT_NEAR(s.originX, c.originXIn1280x720, 1e-9);
        EXPECT_NEAR(s.originY, 0, 1e-9);
        EXPECT_NEAR(s.contentScaleX, c.scaleIn1280x720, 1e-12);
        EXPECT_NEAR(s.contentScaleY, c.scaleIn1280x720, 1e-12);
        EXPECT_EQ(s.pixelWidth, c.shortSide);  // the device's size, not the window's
    }
}
