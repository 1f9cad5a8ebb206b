/*
 * Checks how tweens move the properties of display objects over time. Driver owns the clock and
 * advances it by 100 ms before each update pass, so the position after a step can be worked out by
 * hand. The tests go from plain tweens through delay, delta, from, pause and cancel to objects
 * that vanish midway, callbacks that throw or chain, and the scope that cancels its own tweens.
 */
#include "platform/transition/transitions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {

struct Box : DisplayObject {
    const char* kind() const override { return "box"; }
};

// Frames of 100 ms keep the expected values readable.
struct Driver {
    Transitions transitions;
    double now = 0;
    void step(int frames = 1) {
        // The clock moves before the pass, so a tween made between two steps has 100 ms behind it
        // after the next one.
        for (int i = 0; i < frames; ++i) transitions.update(now += 100);
    }
};

}  // namespace

TEST(Transitions, ToTweensEveryGivenPropertyWithItsEasingAndLeavesOthers) {
    Driver d;
    auto box = std::make_shared<Box>();
    box->setPosition(10, 20);
    box->setWidth(50);
    bool done = false;
    // Fields that are not given leave their property alone, as y shows. The values below are start
    // plus a quarter of the change: x is 10 + 0.25 * 100 = 35, and xScale is 1 + 0.25 * 2 = 1.5.
    d.transitions.to(box, {.x = 110, .rotation = 90, .alpha = 0, .width = 150, .xScale = 3, .yScale = 0,
                           .time = 400, .easing = easing::inQuad, .onComplete = [&] { done = true; }});
    d.step(2);  // half the time: inQuad gives a quarter of the change
    EXPECT_DOUBLE_EQ(box->x(), 35);
    EXPECT_DOUBLE_EQ(box->y(), 20);
    EXPECT_DOUBLE_EQ(box->rotation(), 22.5);
    EXPECT_DOUBLE_EQ(box->alpha(), 0.75);
    EXPECT_DOUBLE_EQ(box->width(), 75);
    EXPECT_DOUBLE_EQ(box->xScale(), 1.5);
    EXPECT_DOUBLE_EQ(box->yScale(), 0.75);
    EXPECT_FALSE(done);
    d.step(2);
    EXPECT_DOUBLE_EQ(box->x(), 110);
    EXPECT_DOUBLE_EQ(box->width(), 150);
    EXPECT_DOUBLE_EQ(box->yScale(), 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(d.transitions.activeCount(), 0u);
}

TEST(Transitions, DefaultsAreHalfASecondLinear) {
    Driver d;
    auto box = std::make_shared<Box>();
    d.transitions.to(box, {.x = 100});
    d.step(1);
    // One step is 100 of 500 ms, a fifth of the way.
    EXPECT_DOUBLE_EQ(box->x(), 20);
    d.step(4);
    EXPECT_DOUBLE_EQ(box->x(), 100);
}

TEST(Transitions, DeltaAddsToTheValuesAtTheStartAfterTheDelay) {
    Driver d;
    auto box = std::make_shared<Box>();
    box->setX(5);
    d.transitions.to(box, {.x = 10, .height = 4, .time = 200, .delay = 200, .delta = true});
    d.step(1);
    box->setX(50);  // moved during the delay: the tween starts from here
    // The time is now 300 ms: 200 of delay and half of the tween, so x is 50 + 5. With delta the
    // 10 is a distance, not a target, and the end is 60.
    d.step(2);
    EXPECT_DOUBLE_EQ(box->x(), 55);
    d.step(1);
    EXPECT_DOUBLE_EQ(box->x(), 60);
    EXPECT_DOUBLE_EQ(box->height(), 4);
}

TEST(Transitions, FromJumpsToTheGivenValuesAndReturns) {
    Driver d;
    auto box = std::make_shared<Box>();
    box->setPosition(100, 100);
    // The present values become the target: x starts at 0 and goes back to 100.
    d.transitions.from(box, {.x = 0, .alpha = 0, .time = 200});
    EXPECT_DOUBLE_EQ(box->x(), 0);  // at once, before any pass
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    d.step(1);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    d.step(1);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);

    // With delta the start is an offset from the present value: 100 - 30 = 70.
    d.transitions.from(box, {.y = -30, .time = 200, .delta = true});
    EXPECT_DOUBLE_EQ(box->y(), 70);
    d.step(2);
    EXPECT_DOUBLE_EQ(box->y(), 100);
}

TEST(Transitions, PauseHoldsTheTweenAndResumeGoesOnFromThere) {
    Driver d;
    auto box = std::make_shared<Box>();
    const TransitionHandle h = d.transitions.to(box, {.x = 400, .time = 400});
    d.step(1);
    d.transitions.pause(h);
    // These 500 ms are longer than the whole tween, so it would have finished had the pause not
    // stopped its clock.
    d.step(5);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    d.transitions.resume(h);
    d.step(1);
    // The time spent paused does not count: the tween is at 200 of 400 ms.
    EXPECT_DOUBLE_EQ(box->x(), 200);
    d.step(2);
    EXPECT_DOUBLE_EQ(box->x(), 400);
}

TEST(Transitions, CancelStopsWithoutCompletingAndFinishedHandlesAreHarmless) {
    Driver d;
    auto box = std::make_shared<Box>();
    int completed = 0;
    const TransitionHandle a = d.transitions.to(box, {.x = 400, .time = 400, .onComplete = [&] { ++completed; }});
    const TransitionHandle b = d.transitions.to(box, {.y = 100, .time = 100, .onComplete = [&] { ++completed; }});
    // This step finishes b, which lasts 100 ms, and leaves a at a quarter. The single completion
    // counted below is therefore b's.
    d.step(1);
    d.transitions.cancel(a);
    d.step(5);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    EXPECT_EQ(completed, 1);
    // One handle was cancelled, one has finished and one never named a tween.
    for (TransitionHandle h : {a, b, TransitionHandle{}}) {
        d.transitions.pause(h);
        d.transitions.resume(h);
        d.transitions.cancel(h);
    }
    EXPECT_FALSE(d.transitions.isActive(b));
}

TEST(Transitions, RemovedOrDestroyedObjectEndsQuietly) {
    Driver d;
    auto group = std::make_shared<Group>();
    auto removed = group->make<Box>();
    auto destroyed = std::make_shared<Box>();
    bool completed = false;
    d.transitions.to(removed, {.x = 100, .time = 200, .onComplete = [&] { completed = true; }});
    d.transitions.to(destroyed, {.x = 100, .time = 200, .onComplete = [&] { completed = true; }});
    d.step(1);
    // The first object leaves its group while the test still holds it, so its position can be read
    // afterwards; the second loses the test's only pointer. Both tweens are at half time here.
    removed->removeSelf();
    destroyed.reset();
    d.step(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(d.transitions.activeCount(), 0u);
    EXPECT_DOUBLE_EQ(removed->x(), 50);
}

TEST(Transitions, ChainedFromOnCompleteMovesOnTheNextPass) {
    Driver d;
    auto box = std::make_shared<Box>();
    // The second tween begins at the time of the pass that finished the first, 100 ms, so the pass
    // at 200 ms completes it.
    d.transitions.to(box, {.x = 100, .time = 100, .onComplete = [&] {
                               d.transitions.to(box, {.x = 0, .time = 100});
                           }});
    d.step(1);
    EXPECT_DOUBLE_EQ(box->x(), 100);  // the second leg did not move inside the first one's pass
    d.step(1);
    EXPECT_DOUBLE_EQ(box->x(), 0);
}

TEST(Transitions, ThrowingOnCompleteGoesToTheSink) {
    Driver d;
    int caught = 0;
    d.transitions.setErrorSink([&](std::exception_ptr) { ++caught; });
    auto box = std::make_shared<Box>();
    // With a time of 0 both tweens finish in the first pass, so the one made second shows that the
    // throw did not break off that pass.
    d.transitions.to(box, {.x = 1, .time = 0, .onComplete = [] { throw std::logic_error("bad"); }});
    d.transitions.to(box, {.y = 1, .time = 0});
    d.step(1);
    EXPECT_EQ(caught, 1);
    EXPECT_DOUBLE_EQ(box->y(), 1);
}

TEST(TransitionScope, CancelsItsTransitionsWhenItEnds) {
    Driver d;
    auto box = std::make_shared<Box>();
    d.transitions.to(box, {.y = 100, .time = 200});
    {
        TransitionScope scope(d.transitions);
        scope.to(box, {.x = 100, .time = 200});
        d.step(1);
        // Halfway, with x at 50, only the scope's tween is held; the one for y was made outside it
        // and finishes in the next step.
        scope.pauseAll();
        d.step(1);
        EXPECT_DOUBLE_EQ(box->x(), 50);
        EXPECT_DOUBLE_EQ(box->y(), 100);
    }
    EXPECT_EQ(d.transitions.activeCount(), 0u);
    d.step(2);
    // Had the tween only stayed paused, x would also be 50; the count of 0 above is what proves it
    // was cancelled.
    EXPECT_DOUBLE_EQ(box->x(), 50);
}
