// The frame timers on a manual clock: what each interval's line says, and what is ignored.
#include "scripts/utils/performance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scripts/utils/log.h"
#include "support/game_harness.h"

namespace {

using utils::Performance;

struct PerformanceTest : ::testing::Test {
    harness::GameHarness h;
    Performance perf{h.runtime()};
    std::vector<std::string> lines;

    PerformanceTest() {
        utils::log.setWriter([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~PerformanceTest() override { utils::log.setWriter(utils::Log::standardOutput()); }

    // Lets `ms` pass on the clock, then runs one frame.
    void frameAfter(double ms) {
        h.clock().advance(ms);
        h.runtime().step();
    }
    void frames(int n, double ms = 100) {
        for (int i = 0; i < n; ++i) frameAfter(ms);
    }
    // The logged lines without their level and time stamp, taken from the record.
    std::vector<std::string> take() {
        std::vector<std::string> messages;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.rfind("debug[", 0), 0u) << line;
            messages.push_back(line.substr(line.find("]: ") + 3));
        }
        lines.clear();
        return messages;
    }
};

TEST_F(PerformanceTest, LogsTheFrameRateAndTheIntervalsLengthEveryIntervalFrames) {
    perf.startLogging(4);
    frames(3);
    EXPECT_TRUE(take().empty());
    frameAfter(100);
    EXPECT_EQ(take(), std::vector<std::string>{"fps:10.00 spf:0.40 "});
    frames(4, 50);  // the next interval counts only its own time
    EXPECT_EQ(take(), std::vector<std::string>{"fps:20.00 spf:0.20 "});
}

TEST_F(PerformanceTest, TimersFollowInTheOrderOfTheirFirstStartWithTheirTotalsInSeconds) {
    perf.startLogging(2);
    perf.startTimer("zeta");
    h.clock().advance(30);
    perf.stopTimer("zeta");
    perf.startTimer("alpha");
    h.clock().advance(20);
    perf.stopTimer("alpha");
    perf.startTimer("zeta");  // a second stretch adds to the first
    h.clock().advance(40);
    perf.stopTimer("zeta");
    frameAfter(10);
    frameAfter(100);
    EXPECT_EQ(take(), std::vector<std::string>{"fps:10.00 spf:0.20 zeta:0.07 alpha:0.02 "});
    frames(2);  // totals start again from 0; stopped timers stay listed
    EXPECT_EQ(take(), std::vector<std::string>{"fps:10.00 spf:0.20 zeta:0.00 alpha:0.00 "});
}

TEST_F(PerformanceTest, ARunningTimerIsSplitAtTheEndOfEachInterval) {
    perf.startLogging(2);
    frameAfter(100);
    perf.startTimer("load");  // never stopped
    frameAfter(150);
    frames(2, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"fps:8.00 spf:0.25 load:0.15 ", "fps:10.00 spf:0.20 load:0.20 "}));
}

TEST_F(PerformanceTest, ValuesAreLoggedByNameAndZeroedAfterEachInterval) {
    perf.startLogging(1);
    perf.setValue("boss", "boss-05");
    frameAfter(100);
    perf.setValue("enemies", 12);
    perf.setValue("enemies", 14);  // the latest value wins
    frameAfter(100);
    const std::vector<std::string> logged = take();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "fps:10.00 spf:0.10 boss:boss-05 ");
    // Values come in no fixed order.
    EXPECT_EQ(logged[1].rfind("fps:10.00 spf:0.10 ", 0), 0u) << logged[1];
    EXPECT_NE(logged[1].find(" boss:0 "), std::string::npos) << logged[1];
    EXPECT_NE(logged[1].find(" enemies:14 "), std::string::npos) << logged[1];
}

TEST_F(PerformanceTest, AnIntervalThatTookNoTimeLogsZeroFramesPerSecond) {
    perf.startLogging(1);
    h.runtime().step();  // the clock has not moved since logging started
    EXPECT_EQ(take(), std::vector<std::string>{"fps:0.00 spf:0.00 "});
}

TEST_F(PerformanceTest, AnAbsentZeroOrNegativeIntervalMeansThirtyFrames) {
    for (const std::optional<int> interval : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{-5}}) {
        perf.startLogging(interval);
        frames(29);
        EXPECT_TRUE(take().empty()) << interval.value_or(99);
        frameAfter(100);
        EXPECT_EQ(take(), std::vector<std::string>{"fps:10.00 spf:3.00 "}) << interval.value_or(99);
        perf.stopLogging();
    }
}

TEST_F(PerformanceTest, NothingIsRecordedWhileLoggingIsOff) {
    perf.startTimer("draw");
    perf.setValue("enemies", 3);
    h.clock().advance(10);
    perf.stopTimer("draw");
    EXPECT_FALSE(perf.isLogging());
    EXPECT_EQ(perf.summary(), "fps:0.00 ");
    frames(40);
    EXPECT_TRUE(take().empty());

    perf.startLogging(2);
    frames(1);
    perf.stopLogging();
    perf.startTimer("late");
    frames(40);
    EXPECT_FALSE(perf.isLogging());
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(perf.summary().find("late"), std::string::npos);
}

TEST_F(PerformanceTest, StoppingATimerThatIsNotRunningChangesNothing) {
    perf.startLogging(1);
    perf.stopTimer("never");  // not started: not listed
    perf.startTimer("draw");
    h.clock().advance(10);
    perf.stopTimer("draw");
    h.clock().advance(30);
    perf.stopTimer("draw");  // already stopped: keeps 10 ms
    frameAfter(60);
    EXPECT_EQ(take(), std::vector<std::string>{"fps:10.00 spf:0.10 draw:0.01 "});
}

TEST_F(PerformanceTest, StartingAgainForgetsEverythingAndKeepsOneFrameHandler) {
    perf.startLogging(3);
    perf.startTimer("draw");
    perf.setValue("enemies", 3);
    frames(2);
    perf.startLogging(3);  // a second handler would count every frame twice
    frames(2);
    EXPECT_TRUE(take().empty());
    frameAfter(100);
    EXPECT_EQ(take(), std::vector<std::string>{"fps:10.00 spf:0.30 "});
}

}  // namespace
