// The frame-rate monitor's ring and its refresh every 30 frames, and the box it shows.
#include "scripts/utils/fps.h"

#include <gtest/gtest.h>

#include "scripts/controls/pause.h"
#include "scripts/utils/screen.h"
#include "support/game_harness.h"

namespace {

using utils::FpsCounter;

// Frames 20 ms apart after the first at 20 ms; the displays made, by frame number from 1.
std::map<int, FpsCounter::Display> run(FpsCounter& counter, int frames, double stepMs = 20, double textureBytes = 0) {
    std::map<int, FpsCounter::Display> shown;
    for (int frame = 1; frame <= frames; ++frame)
        if (const auto display = counter.frame(frame * stepMs, textureBytes)) shown[frame] = *display;
    return shown;
}

TEST(FpsCounter, RefreshesEveryThirtyFramesWithTheAveragesBefore) {
    FpsCounter counter;
    const auto shown = run(counter, 61, 20, 3'000'000);
    ASSERT_EQ(shown.size(), 3u);
    struct Expect {
        int frame, average, lowest, memory;
    } expected[] = {{1, 0, 0, 0}, {31, 50, 50, 3}, {61, 50, 50, 3}};
    for (const Expect& e : expected) {
        const FpsCounter::Display& d = shown.at(e.frame);
        EXPECT_EQ(d.averageRate, e.average) << e.frame;
        EXPECT_EQ(d.lowestRate, e.lowest) << e.frame;
        EXPECT_EQ(d.averageMemoryMb, e.memory) << e.frame;
    }
}

TEST(FpsCounter, TheLowestRateIsTheSmallestInTheRing) {
    FpsCounter counter;
    // 29 quick frames, one slow one of 100 ms, then 30 more quick frames push it out of the ring.
    double now = 0;
    std::vector<FpsCounter::Display> shown;
    auto frame = [&](double ms) {
        now += ms;
        if (auto d = counter.frame(now, 0)) shown.push_back(*d);
    };
    for (int i = 0; i < 30; ++i) frame(i == 10 ? 100 : 20);
    frame(20);  // frame 31
    EXPECT_EQ(shown.back().lowestRate, 10);
    for (int i = 0; i < 30; ++i) frame(20);  // frame 61
    EXPECT_EQ(shown.back().lowestRate, 50);
}

TEST(FpsCounter, AFrameThatTookNoTimeRepeatsThePreviousRate) {
    FpsCounter counter;
    double now = 0;
    std::optional<FpsCounter::Display> last;
    for (int frame = 1; frame <= 31; ++frame) {
        if (frame % 2 == 1) now += 25;  // every other frame reads the same time as the one before
        if (auto d = counter.frame(now, 0)) last = d;
    }
    ASSERT_TRUE(last);
    EXPECT_EQ(last->averageRate, 40);  // never infinite: a zero frame repeats 40
}

TEST(FpsMonitor, ShowsOneBoxAtTheRightEdgeClearOfThePauseButtonAndHidesIt) {
    harness::GameHarness h;
    utils::FpsMonitor monitor(h.runtime());
    monitor.hide();  // not shown: nothing
    monitor.show();
    monitor.show();
    std::size_t boxes = 0;
    for (const auto& child : h.stage().top()->children()) boxes += child->name == "fpsMonitor";
    EXPECT_EQ(boxes, 1u);
    // At the right edge, under the level's top row of buttons, whose pause button sits in the
    // top-right corner.
    const platform::Rect box = monitor.box()->contentBounds();
    EXPECT_NEAR(box.xMax, utils::Screen::right(), 1e-6);
    EXPECT_NEAR(box.yMin, utils::Screen::top() + 50, 1e-6);
    EXPECT_GT(box.yMin, utils::Screen::top() + controls::PauseControl::BUTTON_SIZE);
    h.step(31);
    EXPECT_EQ(monitor.rateLine()->text().rfind("FPS: ", 0), 0u);
    EXPECT_EQ(monitor.memoryLine()->text().rfind("Mem: ", 0), 0u);
    monitor.hide();
    EXPECT_FALSE(monitor.isShowing());
    EXPECT_EQ(h.find("fpsMonitor"), nullptr);
}

}  // namespace
