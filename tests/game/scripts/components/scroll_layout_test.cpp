/*
 * Exercises a scrolling view whose content is taller than its window: placing, clamped scrolling,
 * the delayed scroll bar and removal. Tests get their layout from make and step the harness to let
 * timed scrolls and timers run. The fixture registers its touch dispatcher with the services for
 * the length of each test.
 */
#include "scripts/components/scroll_layout.h"

#include <gtest/gtest.h>

#include "platform/input/runtime_input.h"
#include "scripts/components/display_services.h"
#include "scripts/components/rectangle.h"
#include "toolkit_fixture.h"

namespace components {
namespace {

// A 100 x 50 view over content 300 high, at (20, 30).
class ScrollLayoutTest : public testing::ToolkitTest {
protected:
    ScrollLayoutTest() : input(harness.runtime()) { services::setTouchDispatcher(&input.input().touches()); }
    // The body runs before input is destroyed, so the services are not left pointing at a dead
    // dispatcher.
    ~ScrollLayoutTest() override { services::setTouchDispatcher(nullptr); }

    std::shared_ptr<ScrollLayout> make(bool alwaysShowScrollbar = false) {
        ScrollLayoutParams p;
        p.width = 100;
        p.height = 50;
        p.scrollHeight = 300;
        p.left = 20;
        p.top = 30;
        p.horizontalScrollDisabled = true;
        p.backgroundColor = ColorList{255, 255, 255, 0};
        p.alwaysShowScrollbar = alwaysShowScrollbar;
        return ScrollLayout::create(p);
    }

    platform::RuntimeInput input;
};

TEST_F(ScrollLayoutTest, PlacedByItsCornerWithChildrenInTheContent) {
    auto layout = make();
    EXPECT_EQ(layout->getLeft(), 20);
    // The centre is the top edge plus half the view: 30 + 50 / 2 = 55.
    EXPECT_EQ(layout->getY(), 55);
    EXPECT_EQ(layout->getTotalHeight(), 50);
    RectangleParams p;
    p.width = 10;
    p.height = 10;
    p.parent = layout;
    p.top = 100;
    auto child = Rectangle::create(p);
    // The child hangs in the scrolled content, not in the layout's own group. Its global centre is
    // 30 + 100 + 10 / 2 = 135.
    EXPECT_EQ(child->display.primaryObject->parent(), layout->scrollView().content().get());
    EXPECT_EQ(child->getGlobalCoordinates().y, 135);
}

TEST_F(ScrollLayoutTest, ScrollToPositionIsClampedAndReturnsToTheTop) {
    auto layout = make();
    layout->scrollToPosition({.y = -100, .time = 250});
    harness.step(12);
    EXPECT_DOUBLE_EQ(layout->getContentPosition().y, -100);

    // Without a time the move is complete at once, with no step needed. Positions run from 50 -
    // 300 = -250 up to 0.
    layout->scrollToPosition({.y = -1000});
    EXPECT_DOUBLE_EQ(layout->getContentPosition().y, -250);  // content bottom at the view's bottom
    layout->scrollToPosition({.y = 40});
    EXPECT_DOUBLE_EQ(layout->getContentPosition().y, 0);
    layout->scrollToPosition({.y = -60});
    layout->scrollToPosition({.y = 0, .time = 0});
    EXPECT_DOUBLE_EQ(layout->getContentPosition().y, 0);
}

TEST_F(ScrollLayoutTest, AlwaysShownScrollBarAppearsAfter100Ms) {
    auto layout = make(true);
    harness.step(1);
    EXPECT_FALSE(layout->scrollView().isScrollBarShown());
    harness.step(3);
    EXPECT_TRUE(layout->scrollView().isScrollBarShown());
    // A long wait shows that the bar does not hide again.
    harness.step(60);
    EXPECT_TRUE(layout->scrollView().isScrollBarShown());
}

TEST_F(ScrollLayoutTest, RemoveTakesChildrenButLeavesTheView) {
    auto layout = make(true);
    RectangleParams p;
    p.width = 10;
    p.height = 10;
    p.parent = layout;
    auto child = Rectangle::create(p);
    layout->remove();
    EXPECT_FALSE(child->isValid());
    EXPECT_FALSE(layout->isRemoved());
    layout.reset();
    harness.step(5);  // the pending scroll bar timer went with the layout
}

}  // namespace
}  // namespace components
