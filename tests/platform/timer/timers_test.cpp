/*
 * Checks when timers fire, in which order, and what pausing, cancelling and throwing do to them.
 * Time comes only from FrameDriver, which makes one update pass per frame, so a delay is judged by
 * the frame number on which the listener runs. The last test covers TimerScope, which ends its own
 * timers and has to cope when the timers are destroyed first.
 */
#include "platform/timer/timers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr double FRAME_MS = 1000.0 / 30.0;

// Drives timers the way the frame loop does: one pass per frame, on frame times.
struct FrameDriver {
    Timers timers;
    int frame = 0;
    void step(int frames = 1) {
        // The time is multiplied out from the frame number instead of summed, so rounding errors
        // do not pile up. The frame is raised before the pass, so listeners read the number of the
        // frame they fire on.
        for (int i = 0; i < frames; ++i) timers.update(++frame * FRAME_MS);
    }
};

}  // namespace

TEST(Timers, FireInDueOrderThenCreationOrder) {
    FrameDriver d;
    std::string log;
    d.timers.performWithDelay(20, [&](const TimerEvent&) { log += "b"; });
    d.timers.performWithDelay(10, [&](const TimerEvent&) { log += "a"; });
    d.timers.performWithDelay(20, [&](const TimerEvent&) { log += "c"; });
    // The first pass is at 33.3 ms, so all three are due in it: 10 ms goes first, then the two at
    // 20 ms in the order they were made.
    d.step();
    EXPECT_EQ(log, "abc");
}

TEST(Timers, ZeroDelayWaitsForTheNextPassEvenWhenMadeInsideOne) {
    FrameDriver d;
    std::vector<int> firedAt;
    d.timers.performWithDelay(0, [&](const TimerEvent&) {
        firedAt.push_back(d.frame);
        d.timers.performWithDelay(0, [&](const TimerEvent&) { firedAt.push_back(d.frame); });
    });
    EXPECT_TRUE(firedAt.empty());  // never at creation
    d.step();
    EXPECT_EQ(firedAt, (std::vector<int>{1}));
    d.step();
    EXPECT_EQ(firedAt, (std::vector<int>{1, 2}));
}

TEST(Timers, DueOnAFrameFiresOnThatFrameDespiteRounding) {
    FrameDriver d;
    int firedAt = 0;
    d.timers.performWithDelay(100, [&](const TimerEvent&) { firedAt = d.frame; });
    d.step(5);
    // Three frames make 100 ms, but neither value of the sum is exact in binary. A bare comparison
    // could miss by a hair and fire on frame 4.
    EXPECT_EQ(firedAt, 3);
}

TEST(Timers, AtMostOnceAFrameAndCountAndTimeInEvent) {
    FrameDriver d;
    std::vector<TimerEvent> events;
    // A 1 ms delay falls due many times within one frame, yet it fires once per pass: frames 1, 2
    // and 3 use up the count of 3.
    const TimerHandle h = d.timers.performWithDelay(1, [&](const TimerEvent& e) { events.push_back(e); }, 3);
    d.step(5);
    ASSERT_EQ(events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].count, i + 1);
        // The event carries the time of the pass, not the moment the delay ran out.
        EXPECT_DOUBLE_EQ(events[i].time, (i + 1) * FRAME_MS);
        EXPECT_EQ(events[i].source, h);
    }
    EXPECT_FALSE(d.timers.isActive(h));
}

TEST(Timers, EndlessKeepsFiringUntilCancelledFromItsOwnListener) {
    FrameDriver d;
    int fired = 0;
    TimerHandle h;
    // The listener captures the handle by reference. It is assigned in time, because no listener
    // runs before the next pass.
    h = d.timers.performWithDelay(
        FRAME_MS,
        [&](const TimerEvent& e) {
            ++fired;
            if (e.count == 4) d.timers.cancel(h);
        },
        TIMER_ENDLESS);
    d.step(10);
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(d.timers.activeCount(), 0u);
}

TEST(Timers, CancelOfAnotherTimerDueInTheSamePass) {
    FrameDriver d;
    TimerHandle second;
    bool secondFired = false;
    // Both are due in the first pass, at 33.3 ms, so the cancel has to count for a timer that is
    // already due. The further steps show that it was not merely put off.
    d.timers.performWithDelay(5, [&](const TimerEvent&) { d.timers.cancel(second); });
    second = d.timers.performWithDelay(10, [&](const TimerEvent&) { secondFired = true; });
    d.step(3);
    EXPECT_FALSE(secondFired);
}

TEST(Timers, CancelOfFinishedOrCancelledOrEmptyHandleIsHarmless) {
    FrameDriver d;
    int fired = 0;
    const TimerHandle done = d.timers.performWithDelay(0, [&](const TimerEvent&) { ++fired; });
    d.step();
    const TimerHandle other = d.timers.performWithDelay(50, [&](const TimerEvent&) { ++fired; });
    d.timers.cancel(done);
    d.timers.cancel(TimerHandle{});
    d.timers.cancel(other);
    d.timers.cancel(other);
    EXPECT_FALSE(d.timers.pause(other));
    EXPECT_FALSE(d.timers.resume(done));
    d.step(5);
    // Only the first timer ever fired; the other was cancelled 50 ms short, and the calls on dead
    // handles changed nothing.
    EXPECT_EQ(fired, 1);
}

TEST(Timers, PauseKeepsTheTimeLeftAndResumeGoesOnWithIt) {
    FrameDriver d;
    int firedAt = 0;
    const TimerHandle h = d.timers.performWithDelay(100, [&](const TimerEvent&) { firedAt = d.frame; });
    d.step(1);
    const auto left = d.timers.pause(h);
    ASSERT_TRUE(left);
    // One frame of 33.3 ms has gone from the 100 ms, which leaves 66.7 ms.
    EXPECT_NEAR(*left, 100 - FRAME_MS, 1e-9);
    EXPECT_FALSE(d.timers.pause(h));  // already paused
    d.step(10);
    EXPECT_EQ(firedAt, 0);
    EXPECT_TRUE(d.timers.isActive(h));
    EXPECT_TRUE(d.timers.resume(h));  // at frame 11, 66.7 ms left: due at frame 13
    d.step(5);
    EXPECT_EQ(firedAt, 13);
}

TEST(Timers, ThrowingListenerGoesToTheSinkAndOthersStillFire) {
    FrameDriver d;
    std::vector<std::string> errors;
    d.timers.setErrorSink([&](std::exception_ptr e) {
        try {
            // An exception_ptr cannot be read directly; throwing it again is the way to reach its
            // message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.emplace_back(ex.what());
        }
    });
    bool laterFired = false;
    const TimerHandle bad = d.timers.performWithDelay(0, [](const TimerEvent&) { throw std::runtime_error("boom"); }, 0);
    d.timers.performWithDelay(0, [&](const TimerEvent&) { laterFired = true; });
    d.step();
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
    EXPECT_TRUE(laterFired);
    EXPECT_TRUE(d.timers.isActive(bad));  // an endless timer stays scheduled after a throw
}

TEST(TimerScope, CancelsItsOwnTimersOnlyAndMayOutliveTheTimers) {
    FrameDriver d;
    int scoped = 0, unscoped = 0;
    d.timers.performWithDelay(10, [&](const TimerEvent&) { ++unscoped; });
    {
        TimerScope scope(d.timers);
        // Endless, so that only a pause or a cancel can keep it at one firing.
        scope.performWithDelay(10, [&](const TimerEvent&) { ++scoped; }, TIMER_ENDLESS);
        d.step();
        scope.pauseAll();
        d.step(3);
        EXPECT_EQ(scoped, 1);
        // Resumed before the block ends, so that it is the end of the scope, and not the pause,
        // that keeps the timer from firing in the steps below.
        scope.resumeAll();
    }
    d.step(3);
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(unscoped, 1);

    auto timers = std::make_unique<Timers>();
    TimerScope orphan(*timers);
    orphan.performWithDelay(10, [](const TimerEvent&) {});
    timers.reset();
    orphan.cancelAll();  // the timers are gone: nothing to do, nothing to crash
    // Asking for a timer when the timers are gone gives back an empty handle instead of failing.
    EXPECT_FALSE(orphan.performWithDelay(10, [](const TimerEvent&) {}));
}
