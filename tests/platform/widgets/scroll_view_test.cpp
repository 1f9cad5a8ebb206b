/*
 * Drives a scroll view with a scripted finger and a hand-moved clock, then checks its content
 * position, its events and which touches it accepts. The bench puts one view under a root group
 * and records what the view tells its listener. Time passes only when the finger moves or lifts,
 * or when a frame is run, so the pause before a lift decides whether it becomes a flick. Flicks
 * and timed scrolls advance only in frames, and the first frame after one begins merely sets its
 * start time.
 */
#include "platform/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/widget_touch_support.h"

namespace platform {
namespace {

using testing::Finger;

// A view at (100, 50), 200 x 100, over 500 units of vertical content.
struct ScrollBench {
    GroupPtr root = std::make_shared<Group>();
    TouchDispatcher touches{root};
    ManualClock clock;
    std::vector<ScrollEvent> events;
    std::shared_ptr<ScrollView> view;

    // Size, horizontal lock and listener are overwritten whatever the caller passes. A scroll
    // height is filled in only when none was given, so the default run is 500 - 100 = 400 units
    // and the lowest position is -400.
    void make(ScrollViewOptions options = {}) {
        options.width = 200;
        options.height = 100;
        if (!options.scrollHeight) options.scrollHeight = 500;
        options.horizontalScrollDisabled = true;
        // The listener captures this bench, so the bench must stay where it is while the view can
        // still send events.
        options.listener = [this](const ScrollEvent& e) { events.push_back(e); };
        view = std::make_shared<ScrollView>(touches, clock, std::move(options));
        view->setPosition(100, 50);
        root->insert(view);
    }
    // One frame: the clock moves on and the view advances.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1000.0 / 30.0);
            // The view gets the clock's absolute time rather than the length of the frame.
            view->update(clock.milliseconds());
        }
    }
    // Joins the events into one line, each as phase:direction, with "!" when a limit was reached.
    // An event without a direction leaves nothing after the colon, as in "began: ".
    std::string phases() const {
        std::string out;
        for (const auto& e : events) out += std::string(scrollPhaseName(e.phase)) + ":" + scrollDirectionName(e.direction) + (e.limitReached ? "!" : "") + " ";
        return out;
    }
};

// The bench is a separate struct so that table tests can build a new one for each case, while the
// other tests inherit it here.
struct ScrollFixture : ::testing::Test, ScrollBench {};

// The finger goes 60 to the right and 50 up, yet x stays 0 because the bench disables the
// horizontal axis. Moving back from 70 to 90 takes the content from -50 to -30, which is the
// "moved:down" in the list.
TEST_F(ScrollFixture, ADragMovesTheContentAlongTheEnabledAxisOnly) {
    make();
    Finger finger(touches, clock);
    EXPECT_TRUE(finger.down(200, 120));
    finger.move(230, 100);
    finger.move(260, 70);
    EXPECT_EQ(view->contentPosition().x, 0);
    EXPECT_EQ(view->contentPosition().y, -50);
    EXPECT_DOUBLE_EQ(view->content()->y(), -50);  // no padding: the content sits at its position
    finger.move(260, 90, 200);                    // the finger rests before letting go: no flick
    finger.up(260, 90, 200);
    EXPECT_EQ(view->contentPosition().y, -30);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(phases(), "began: moved:up moved:up moved:down ended: ");
    EXPECT_EQ(events[2].y, -50);
}

// The lowest position is the view height less the content height and both paddings: 100 - 500 - 20
// - 30 = -450. The content object sits lower than that position by the top padding, at -430.
TEST(ScrollView, TheContentIsHeldBetweenItsLimits) {
    struct Case {
        const char* name;
        double topPadding, bottomPadding, dragBy;
        double expectedY;
        bool limit;
    };
    const Case cases[] = {
        {"pulled down from the top", 0, 0, 40, 0, true},
        {"pushed past the bottom", 0, 0, -1000, -400, true},
        {"paddings lengthen the run", 20, 30, -1000, -450, true},
        {"within the run", 0, 0, -120, -120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollBench bench;
        ScrollViewOptions options;
        options.topPadding = c.topPadding;
        options.bottomPadding = c.bottomPadding;
        bench.make(options);
        Finger finger(bench.touches, bench.clock);
        finger.down(200, 100);
        finger.move(200, 100 + c.dragBy);
        EXPECT_DOUBLE_EQ(bench.view->contentPosition().y, c.expectedY);
        EXPECT_DOUBLE_EQ(bench.view->content()->y(), c.expectedY + c.topPadding);
        // One "began" and one "moved": the finger is never lifted, so the second event is the one
        // that carries the limit flag.
        ASSERT_EQ(bench.events.size(), 2u);
        EXPECT_EQ(bench.events[1].limitReached, c.limit);
    }
}

// A position is the middle of a rectangle, so this one covers 0..800 of the content. It outgrows
// the scroll height of 50, and the end becomes 100 - 800 = -700.
TEST_F(ScrollFixture, ContentTallerThanTheScrollSizeScrollsToItsOwnEnd) {
    ScrollViewOptions options;
    options.scrollHeight = 50;
    make(options);
    auto tall = std::make_shared<Rectangle>(100, 800);
    tall->setPosition(50, 400);
    view->insert(tall);
    EXPECT_DOUBLE_EQ(view->minContentPosition().y, -700);
}

TEST_F(ScrollFixture, AFlickSlowsDownByTheFrictionAndComesToRest) {
    make();
    Finger finger(touches, clock);
    finger.down(200, 140);
    finger.move(200, 130);
    finger.up(200, 120);  // 20 units in 1/15 s: 300 units per second upwards
    ASSERT_TRUE(view->isMoving());
    frame();  // the flick starts from this frame's time
    std::vector<double> steps;
    double last = view->contentPosition().y;
    // The cap of 300 frames turns a flick that never rests into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 300 && view->isMoving(); ++i) {
        frame();
        steps.push_back(last - view->contentPosition().y);
        last = view->contentPosition().y;
    }
    EXPECT_FALSE(view->isMoving());
    ASSERT_GT(steps.size(), 10u);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]) << "frame " << i;
    // 300/s kept at k = 0.972^2 per frame of 1/30 s: 300 / 30 * k / (1 - k) = 171 further.
    EXPECT_NEAR(view->contentPosition().y, -20 - 171, 15);
    // Still short of the lower limit, so friction ended the movement and not the end of the
    // content.
    EXPECT_GT(view->contentPosition().y, -400);
}

TEST_F(ScrollFixture, AFlickStopsAtALimitAndATouchStopsAFlick) {
    make();
    Finger finger(touches, clock);
    finger.down(200, 140);
    // 100 units in one frame. With the friction of the test above this would run some 1700
    // further, so the limit must be what stops it.
    finger.up(200, 40, 1000.0 / 30.0);  // 3000 per second
    frame(60);
    EXPECT_DOUBLE_EQ(view->contentPosition().y, -400);
    EXPECT_FALSE(view->isMoving());
    EXPECT_TRUE(events.back().limitReached);

    // Back to the top for a second flick of 20 units in one frame, 600 per second. Left alone it
    // would end near -360, short of the limit, so only the new touch can explain the stop.
    view->setContentPosition(0, 0);
    finger.down(200, 140);
    finger.up(200, 120);
    frame(3);
    ASSERT_TRUE(view->isMoving());
    // Read before the finger lands: the touch must hold the content exactly here, without a jump.
    const double at = view->contentPosition().y;
    finger.down(200, 100);
    frame(3);
    EXPECT_FALSE(view->isMoving());
    EXPECT_DOUBLE_EQ(view->contentPosition().y, at);
}

// A locked view still answers true to the touch but sends no events, not even "began". After
// unlocking, the same 80-unit drag scrolls, which shows that the lock alone held it.
TEST_F(ScrollFixture, ALockedViewTakesTouchesButDoesNotScroll) {
    ScrollViewOptions options;
    options.isLocked = true;
    make(options);
    Finger finger(touches, clock);
    EXPECT_TRUE(finger.down(200, 140));
    finger.move(200, 60);
    finger.up(200, 40);
    frame(10);
    EXPECT_EQ(view->contentPosition().y, 0);
    EXPECT_TRUE(events.empty());

    view->setLocked(false);
    finger.down(200, 140);
    finger.move(200, 60);
    EXPECT_EQ(view->contentPosition().y, -80);
}

// The button takes the focus when touched and offers each move to the view, which accepts once the
// drag is long enough. From then on the button hears nothing, so its list ends at "handed over"
// and has no "ended". The view sends its own "began" at that moment and counts the whole 20 units
// from where the finger landed.
TEST_F(ScrollFixture, AChildKeepsASmallDragAndHandsALongerOneToTheView) {
    make();
    auto button = std::make_shared<Rectangle>(100, 40);
    button->setPosition(100, 30);  // content coordinates: the view's 50..150 x 10..50
    view->insert(button);
    std::vector<std::string> heard;
    button->addTouchListener([&](const TouchEvent& e) {
        heard.push_back(touchPhaseName(e.phase));
        if (e.phase == TouchPhase::began) touches.setFocus(*button, e.id);
        if (e.phase == TouchPhase::moved && view->takeFocusOnDrag(e)) heard.push_back("handed over");
        return true;
    });
    Finger finger(touches, clock);
    finger.down(200, 80);  // on the button
    finger.move(203, 72);  // 8 units: under the threshold
    EXPECT_EQ(view->contentPosition().y, 0);
    EXPECT_FALSE(view->isDragging());
    finger.move(205, 60);  // 20 units up: the view takes it, from where the finger began
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->contentPosition().y, -20);
    finger.move(205, 30);
    EXPECT_EQ(view->contentPosition().y, -50);
    finger.up(205, 30, 300);
    EXPECT_EQ((std::vector<std::string>{"began", "moved", "moved", "handed over"}), heard);
    EXPECT_EQ(phases(), "began: moved:up moved:up ended: ");
    EXPECT_EQ(touches.focus(1), nullptr);
}

// Three frames after the start are 100 of the 250 ms, so the content is on its way. Five more make
// 267 ms, past the end, and the callback has run once. No value for x leaves that axis out.
TEST_F(ScrollFixture, ScrollToPositionEasesThereInTimeAndClamps) {
    make();
    int completed = 0;
    view->scrollToPosition(std::nullopt, -200, 250, [&] { ++completed; });
    frame();  // sets the start
    frame(3);
    const double midway = view->contentPosition().y;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -200);
    frame(5);
    EXPECT_EQ(view->contentPosition().y, -200);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(view->isMoving());

    // A duration of 0 jumps at once, without a frame, and is clamped like a drag: -9000 becomes
    // -400. The earlier callback must not run again.
    view->scrollToPosition(std::nullopt, -9000, 0);
    EXPECT_EQ(view->contentPosition().y, -400);
    view->scrollToPosition(std::nullopt, 0, 0);
    EXPECT_EQ(view->contentPosition().y, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(ScrollFixture, TheScrollBarShowsWhileScrollingUnlessHiddenOrAlwaysShown) {
    make();
    EXPECT_FALSE(view->isScrollBarShown());
    Finger finger(touches, clock);
    finger.down(200, 140);
    finger.move(200, 100);
    EXPECT_TRUE(view->isScrollBarShown());
    finger.up(200, 100, 300);
    // The cast drops the fraction of a frame, so two extra frames carry the clock past the hiding
    // time.
    frame(static_cast<int>(SCROLL_BAR_HIDE_MS / (1000.0 / 30.0)) + 2);
    EXPECT_FALSE(view->isScrollBarShown());
    view->setScrollBarAlwaysShown(true);
    frame(60);
    EXPECT_TRUE(view->isScrollBarShown());

    view.reset();
    events.clear();
    ScrollViewOptions hidden;
    hidden.hideScrollBar = true;
    make(hidden);
    finger.down(200, 140);
    finger.move(200, 100);
    EXPECT_FALSE(view->isScrollBarShown());
}

// Stage y is 50 + content position + row y. At rest row 5 covers 150..170, just under the view's
// lower edge at 150. At -60 a touch at 45 would meet row 2 and one at 55 meets row 3, but the view
// begins at 50, so only row 3 hears it.
TEST_F(ScrollFixture, ContentScrolledOutOfTheViewCannotBeTouched) {
    make();
    // Rows 20 high; the view shows content 0..100 at rest, row 5 (100..120) lies below it.
    std::vector<int> touched;
    for (int row = 0; row < 10; ++row) {
        auto r = std::make_shared<Rectangle>(200, 20);
        r->setPosition(100, row * 20 + 10);
        r->addTouchListener([&touched, row](const TouchEvent& e) {
            if (e.phase == TouchPhase::began) touched.push_back(row);
            return true;
        });
        view->insert(r);
    }
    Finger finger(touches, clock);
    EXPECT_FALSE(finger.down(150, 160));  // row 5, just below the view
    finger.up(150, 160);
    EXPECT_TRUE(finger.down(150, 140));  // row 4, inside
    finger.up(150, 140);
    view->setContentPosition(0, -60);  // rows 3..7 show; rows 0..2 lie above the view
    EXPECT_FALSE(finger.down(150, 45));
    finger.up(150, 45);
    EXPECT_TRUE(finger.down(150, 55));
    finger.up(150, 55);
    EXPECT_EQ(touched, (std::vector<int>{4, 3}));
}

// The last case has a valid size, so the friction alone must cause the refusal.
TEST(ScrollView, RefusesAnEmptySizeOrAFrictionOutsideZeroToOne) {
    GroupPtr root = std::make_shared<Group>();
    TouchDispatcher touches(root);
    ManualClock clock;
    EXPECT_THROW(ScrollView(touches, clock, ScrollViewOptions{.width = 0, .height = 10}), std::invalid_argument);
    EXPECT_THROW(ScrollView(touches, clock, ScrollViewOptions{.width = 10, .height = 10, .friction = 1.5}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace platform
