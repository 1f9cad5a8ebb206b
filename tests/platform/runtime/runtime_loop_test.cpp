/*
 * Drives the runtime frame by frame through the harness and checks what runs in a frame, in what
 * order and at what time. Most tests queue work or push an SDL event, call step, and then compare
 * a log that the callbacks wrote; nothing queued is expected to take effect before that step. The
 * pacer is also tested alone with times passed in by hand, and the last test covers the choice
 * between a windowed and a headless start.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/frame_pacer.h"
#include "platform/runtime/sdl_event_hook.h"
#include "testing/harness/harness.h"

using namespace platform;

TEST(RuntimeLoop, OneFrameRunsEventsListenersTimersTransitionsPostedInThatOrder) {
    harness::Harness h;
    Runtime& rt = h.runtime();
    std::string log;
    auto box = h.stage().scenes()->make<Group>();
    auto sdl = addSdlEventListener(rt, [&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN) log += "event,";
    });
    auto frame = rt.onFrame([&](const FrameEvent&) { log += "frame,"; });
    // A delay of 0, like the transition's time of 0 below, still waits for the frame's own timer
    // or transition stage, so both finish within the first step.
    rt.timers().performWithDelay(0, [&](const TimerEvent&) { log += "timer,"; });
    rt.transitions().to(box, {.x = 1, .time = 0, .onComplete = [&] { log += "transition,"; }});
    rt.post([&] {
        log += "posted,";
        // Work posted from posted work waits for the next frame. This keeps a callback that posts
        // itself again from holding one frame forever.
        rt.post([&] { log += "posted later,"; });
    });
    h.pressKey("Space");
    h.step();
    EXPECT_EQ(log, "event,frame,timer,transition,posted,");
    h.step();
    EXPECT_EQ(log, "event,frame,timer,transition,posted,frame,posted later,");
}

TEST(RuntimeLoop, FrameListenersAddedDuringAFrameWaitAndRemovedOnesStop) {
    harness::Harness h;
    std::vector<std::string> calls;
    // Declared ahead of the first listener because its callback captures both by reference and
    // changes them while a frame is being dispatched.
    Subscription second, third;
    auto first = h.runtime().onFrame([&](const FrameEvent& e) {
        calls.push_back("first " + std::to_string(e.frame));
        if (e.frame == 1) third = h.runtime().onFrame([&](const FrameEvent&) { calls.push_back("third"); });
        // The first listener runs before the second, so dropping the second here already silences
        // it in frame 2, as the expected list shows.
        if (e.frame == 2) second.reset();
    });
    second = h.runtime().onFrame([&](const FrameEvent&) { calls.push_back("second"); });
    h.step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second", "first 2", "third", "first 3", "third"}));
}

TEST(RuntimeLoop, RunPacesThirtyFramesASecondOnTheClock) {
    harness::Harness h;
    std::vector<double> times;
    auto frames = h.runtime().onFrame([&](const FrameEvent& e) {
        times.push_back(e.time);
        // The quit comes from inside the 30th frame, and run returns its status without waiting
        // out another period. Thirty frames therefore take 29 periods, the first one running at
        // the start time itself.
        if (times.size() == 30) h.runtime().quit(7);
    });
    const double start = h.clock().milliseconds();
    EXPECT_EQ(h.runtime().run(), 7);
    ASSERT_EQ(times.size(), 30u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], start + i * FRAME_MS, 1e-6);
    EXPECT_NEAR(h.clock().milliseconds() - start, 29 * FRAME_MS, 1e-6);
}

TEST(FramePacer, WaitsForEachPeriodAndSkipsRatherThanBurstsAfterAStall) {
    FramePacer pacer(FRAME_MS, 0);
    EXPECT_EQ(pacer.waitMs(0), 0);
    pacer.frameRan(0);
    EXPECT_NEAR(pacer.waitMs(10), FRAME_MS - 10, 1e-9);
    EXPECT_EQ(pacer.waitMs(FRAME_MS), 0);
    pacer.frameRan(FRAME_MS + 5);  // a little late: the schedule keeps its beat
    // The frame ran 5 ms late, but the next is still due at 2 x FRAME_MS, so the wait is 5 ms
    // shorter than a period.
    EXPECT_NEAR(pacer.waitMs(FRAME_MS + 5), FRAME_MS - 5, 1e-9);
    pacer.frameRan(1000);  // a stall: the next frame is a period after this one, not at once
    EXPECT_NEAR(pacer.waitMs(1000), FRAME_MS, 1e-9);
}

TEST(RuntimeLoop, SuspendHoldsFramesAndTimersAndResumeGoesOn) {
    harness::Harness h;
    Runtime& rt = h.runtime();
    std::string log;
    auto s = rt.onSuspend([&] { log += "suspend,"; });
    auto r = rt.onResume([&] { log += "resume,"; });
    int firedAtFrame = 0;
    rt.timers().performWithDelay(100, [&](const TimerEvent&) { firedAtFrame = static_cast<int>(rt.frameCount()); });
    h.step();  // frame 1
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // The event carries the runtime's own window id, as a real one for that window would.
        // SDL_PushEvent copies the event, so the local may go out of scope.
        e.window.windowID = SDL_GetWindowID(runtimeWindow(rt));
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Thirty suspended steps are far longer than the 100 ms delay, so a timer that ran on real
    // time would have fired by now.
    h.step(30);
    EXPECT_TRUE(rt.isSuspended());
    EXPECT_EQ(rt.frameCount(), 1u);
    EXPECT_EQ(firedAtFrame, 0);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    h.step(3);  // frames 2..4: 66.7 ms of loop time left on the timer after frame 1
    EXPECT_EQ(log, "suspend,resume,");
    // Frames 2 and 3 use up the 66.7 ms left, at 33.3 ms each.
    EXPECT_EQ(firedAtFrame, 3);
}

TEST(RuntimeLoop, OrientationChangesArriveWithTheNextFrame) {
    harness::Harness h;
    std::vector<Orientation> seen;
    auto sub = h.runtime().onOrientation([&](Orientation o) { seen.push_back(o); });
    EXPECT_EQ(h.runtime().orientation(), Orientation::landscapeRight);
    h.runtime().setOrientation(Orientation::portrait);
    // The change is announced by the frame, not from inside setOrientation.
    EXPECT_TRUE(seen.empty());
    h.step();
    h.runtime().setOrientation(Orientation::portrait);  // no change, no event
    h.runtime().setOrientation(Orientation::landscapeLeft);
    h.step();
    EXPECT_EQ(seen, (std::vector<Orientation>{Orientation::portrait, Orientation::landscapeLeft}));
    EXPECT_STREQ(orientationName(h.runtime().orientation()), "landscapeLeft");
}

TEST(RuntimeLoop, WindowCloseQuitsWithSuccess) {
    harness::Harness h;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    h.step();
    EXPECT_TRUE(h.runtime().quitRequested());
    EXPECT_EQ(h.runtime().exitStatus(), 0);
}

// The tests' environment leaves SDL only its offscreen video driver, as a machine without a
// display does: a windowed runtime refuses to start rather than run unseen.
TEST(RuntimeStart, AWindowWithoutADisplayIsRefused) {
    RuntimeOptions options;
    options.headless = false;
    try {
        Runtime runtime(std::move(options));
        ADD_FAILURE() << "a window opened on the " << SDL_GetCurrentVideoDriver() << " video driver";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
        // rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind("no display could be opened", 0), 0u) << e.what();
    }
    RuntimeOptions headless;
    headless.headless = true;
    EXPECT_NO_THROW(Runtime{std::move(headless)});
}
