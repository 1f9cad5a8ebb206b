/*
 * Feeds device descriptions to Screen::update and checks the edges and physical sizes reported
 * afterwards. The getters read what the last update stored, so each test calls update before it
 * reads anything.
 */
#include "scripts/utils/screen.h"

#include <gtest/gtest.h>

namespace {

namespace Screen = utils::Screen;

TEST(Screen, VisibleEdgesFollowTheLetterboxAndTheStatusBar) {
    Screen::Device device;
    device.metrics = {.contentWidth = 480, .contentHeight = 320, .originX = -40, .originY = -10,
                      .contentScaleX = 0.5, .contentScaleY = 0.5, .pixelWidth = 640, .pixelHeight = 960,
                      .statusBarHeight = 20};
    Screen::update(device);
    // The negative origin widens the content on both sides: 480 + 40 = 520 at the right, 560 in
    // all. The status bar lowers only the top, -10 + 20 = 10, so centerY is (10 + 330) / 2 = 170.
    EXPECT_EQ(Screen::left(), -40);
    EXPECT_EQ(Screen::right(), 520);
    EXPECT_EQ(Screen::width(), 560);
    EXPECT_EQ(Screen::centerX(), 240);
    EXPECT_EQ(Screen::top(), 10);
    EXPECT_EQ(Screen::bottom(), 330);
    EXPECT_EQ(Screen::centerY(), 170);
    EXPECT_EQ(Screen::pixelHeight(), 960);
    EXPECT_EQ(Screen::scaleX(), 0.5);
}

TEST(Screen, PhysicalSizeByModelSwappedOutsidePortrait) {
    struct Case {
        const char* model;
        const char* architecture;
        int pixelHeight;
        platform::Orientation orientation;
        std::optional<double> width, height;
    };
    using platform::Orientation;
    // The expected inches are pixels over density: 1136 / 326 = 3.48 and 2048 / 264 = 7.76.
    // Landscape swaps the two sides, upside-down portrait does not.
    const Case cases[] = {
        {"iPad", "iPad2,5", 1024, Orientation::portrait, 4.711656441717791, 6.282208588957055},
        {"iPad", "iPad3,4", 2048, Orientation::landscapeLeft, 7.757575757575758, 5.818181818181818},
        {"iPad", "iPad3,4", 2048, Orientation::portraitUpsideDown, 5.818181818181818, 7.757575757575758},
        {"iPhone", "iPhone5,2", 1136, Orientation::portrait, 1.96319018404908, 3.484662576687117},
        {"iPod touch", "iPod4,1", 960, Orientation::landscapeRight, 2.94478527607362, 1.96319018404908},
        {"Desktop", "x86_64", 1280, Orientation::landscapeRight, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + platform::orientationName(c.orientation));
        Screen::Device device;
        device.model = c.model;
        device.architecture = c.architecture;
        device.metrics.contentWidth = 480;
        device.metrics.pixelHeight = c.pixelHeight;
        device.orientation = c.orientation;
        Screen::update(device);
        EXPECT_EQ(Screen::inchesWidth(), c.width);
        EXPECT_EQ(Screen::inchesHeight(), c.height);
    }
    // The loop ended on the Desktop row, which has no known size; inches then falls back to 4, and
    // an inch counts as 100 units.
    EXPECT_EQ(Screen::inches(), 4);
    EXPECT_EQ(Screen::inchesToDip(0.5), 50);
}

TEST(Screen, AndroidReportsItsInchesUnswapped) {
    Screen::Device device;
    device.model = "Nexus 5";
    device.metrics.contentWidth = 480;
    device.androidDisplayWidthInches = 3;
    device.androidDisplayHeightInches = 4;
    Screen::update(device);
    EXPECT_EQ(Screen::inchesWidth(), 3);
    // This is the diagonal, the root of 3 * 3 + 4 * 4. The 160 below is 480 content units over 3
    // inches.
    EXPECT_EQ(Screen::inches(), 5);
    EXPECT_EQ(Screen::inchesToDip(1), 160);
}

}  // namespace
