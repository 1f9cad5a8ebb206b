/*
 * Pins down where layouts and composites put their children and what happens when they are taken
 * apart. Children are created with a parent or inserted later, and the tests read their place back
 * as a centre (getX, getY) or as edges (getLeft, getTop, getRight) in the parent's coordinates. A
 * linear layout also keeps a cursor (getNextX, getNextY) that inserts and gaps move on and
 * removals leave alone. The last tests tell remove, which takes the tree off the display, from
 * removeReferences, which only empties it.
 */
#include "scripts/components/layout_api.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/controls/linearlayout.h"
#include "toolkit_fixture.h"

namespace components {
namespace {

using testing::assertionOf;
using LayoutTest = testing::ToolkitTest;

// Made without a parent, so the insert under test decides where it ends up.
std::shared_ptr<Rectangle> rect(double w, double h) {
    RectangleParams p;
    p.width = w;
    p.height = h;
    return Rectangle::create(p);
}

TEST_F(LayoutTest, EmptyAbsoluteLayoutIsPlacedByItsCorner) {
    auto layout = AbsoluteLayout::create();
    EXPECT_EQ(layout->getLeft(), 0);
    EXPECT_EQ(layout->getTop(), 0);
    EXPECT_EQ(layout->nbrOfChildren(), 0u);
    // Children are numbered from 1, and a number with no child gives null.
    EXPECT_EQ(layout->getChild(1), nullptr);
    EXPECT_FALSE(layout->isComponent());
    EXPECT_TRUE(layout->isLayout());

    // With no width yet, centre and left edge coincide, so x 100 is also left 100.
    layout->setX(100);
    EXPECT_EQ(layout->getLeft(), 100);
    layout->setWidth(50);
    // x is set again now that there is a width: the centre at 100 puts the left edge at 100 - 50 /
    // 2 = 75 and the right at 125.
    layout->setX(100);
    EXPECT_EQ(layout->getLeft(), 75);
    EXPECT_EQ(layout->getRight(), 125);
    // The background is its first child, stretched to the width from the left edge.
    ASSERT_TRUE(layout->display.background);
    EXPECT_EQ(layout->getChild(1)->component, layout->display.background);
    EXPECT_EQ(layout->display.background->getLeft(), 0);
    EXPECT_EQ(layout->display.background->getWidth(), 50);
}

TEST_F(LayoutTest, ChildPositionsAreRelativeToTheTopLeftCorner) {
    LayoutParams p;
    p.x = 100;  // the centre, with the explicit size
    p.y = 100;
    p.width = 40;
    p.height = 20;
    auto layout = AbsoluteLayout::create(p);
    // The edges follow from the centre: 100 - 40 / 2 = 80 across and 100 - 20 / 2 = 90 down.
    EXPECT_EQ(layout->getLeft(), 80);
    EXPECT_EQ(layout->getTop(), 90);
    RectangleParams child;
    child.width = 10;
    child.height = 10;
    child.parent = layout;
    auto r = Rectangle::create(child);
    // Given no position, the child has its corner on the layout's corner, so its centre is at 10 /
    // 2 = 5, or 80 + 5 = 85 in global coordinates.
    EXPECT_EQ(r->getX(), 5);
    const platform::Point global = layout->toGlobalCoordinates(0, 0);
    EXPECT_EQ(global.x, 80);
    EXPECT_EQ(global.y, 90);
    EXPECT_EQ(layout->toLocalCoordinates(85, 95).x, 5);
    EXPECT_EQ(r->getGlobalCoordinates().x, 85);
}

TEST_F(LayoutTest, LayoutUnderACompositeIsCentredOnItsOrigin) {
    auto composite = Composite::create();
    LayoutParams p;
    p.parent = composite;
    p.width = 40;
    p.height = 20;
    auto layout = AbsoluteLayout::create(p);
    // After create the caller's own p holds x 0, the composite's origin. Taken as the centre, that
    // gives left 0 - 40 / 2 = -20 and top 0 - 20 / 2 = -10.
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(layout->getLeft(), -20);
    EXPECT_EQ(layout->getTop(), -10);
}

TEST_F(LayoutTest, InsertIntoACompositeCentresTheChild) {
    auto composite = Composite::create();
    auto r = rect(10, 10);
    r->setX(50);
    r->setY(50);
    composite->insert(r);
    // The insert overrides the position set before it; 50, 50 is not kept as an offset.
    EXPECT_EQ(r->getX(), 0);
    EXPECT_EQ(r->getY(), 0);
    EXPECT_EQ(composite->children().size(), 1u);
    // The composite was given no size: its width and left edge follow from the child centred in
    // it, 10 wide from -5.
    EXPECT_EQ(composite->getWidth(), 10);
    EXPECT_EQ(composite->getLeft(), -5);

    auto layout = AbsoluteLayout::create();
    layout->setWidth(30);
    composite->insert(layout);
    // Layouts are centred by the same rule as components: 0 - 30 / 2 = -15.
    EXPECT_EQ(layout->getLeft(), -15);
}

TEST_F(LayoutTest, InsertAcceptsOnlyComponentsAndLayouts) {
    auto layout = AbsoluteLayout::create();
    EXPECT_EQ(assertionOf([&] { layout->insert(nullptr); }),
              "A layout can only have a component or a layout inserted into it.");
    EXPECT_EQ(assertionOf([&] { Composite::create()->insert(nullptr); }),
              "A composite can only have a component or layout inserted into it.");
    SceneLayoutParams noGroup;
    EXPECT_EQ(assertionOf([&] { SceneLayout::create(noGroup); }), "A scene layout requires a group.");
}

// A vertical layout 200 wide; each step inserts a child (or a gap) and checks where it lands.
struct Stacked {
    const char* name;
    double width, height;
    // Left empty, the child is centred across the layout's width.
    InsertParams insert;
    // Height of the gap inserted before the child; 0 inserts none.
    double gapBefore;
    // Expected centre of the child in the layout's coordinates.
    double centreX, centreY;
};

TEST_F(LayoutTest, VerticalLayoutStacksWithMarginsAndGaps) {
    LinearLayoutParams p;
    p.width = 200;
    auto layout = LinearLayout::create(p);
    EXPECT_EQ(p.orientation, "vertical");
    // The rows depend on their order, because the cursor runs on. The second child ends at 50, so
    // a gap of 10 and a top margin of 5 put the third's top at 65 and its centre at 70. Without a
    // left margin the centre is 200 / 2 = 100; with one it is the margin plus half the width, so 0
    // counts as given and yields 20, and 10 yields 30.
    const Stacked steps[] = {
        {"first", 40, 20, {}, 0, 100, 10},
        {"second", 40, 30, {}, 0, 100, 35},
        {"afterGapWithTopMargin", 40, 10, {.marginTop = 5}, 10, 100, 70},
        {"leftMarginZeroAlignsLeft", 40, 10, {.marginLeft = 0}, 0, 20, 80},
        {"marginsRecord", 40, 10, {.margins = Margins{.left = 10, .top = 2}}, 0, 30, 92},
        {"marginLeftWinsOverMargins", 40, 10, {.marginLeft = 1, .margins = Margins{.left = 50}}, 0, 21, 102},
    };
    for (const Stacked& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.gapBefore) layout->insertGap(s.gapBefore);
        auto child = rect(s.width, s.height);
        layout->insert(child, s.insert);
        EXPECT_EQ(child->getX(), s.centreX);
        EXPECT_EQ(child->getY(), s.centreY);
        // The cursor rests on the child's bottom edge, and its x stays 0 while the layout stacks
        // downwards.
        EXPECT_EQ(layout->getNextY(), s.centreY + s.height / 2);
        EXPECT_EQ(layout->getNextX(), 0);
    }
    // Gaps move the cursor but add no child.
    EXPECT_EQ(layout->nbrOfChildren(), std::size(steps));
}

TEST_F(LayoutTest, HorizontalLayoutCentresOnTheContentsHeightAtInsertion) {
    LinearLayoutParams p;
    p.orientation = "horizontal";
    auto layout = LinearLayout::create(p);
    auto tall = rect(10, 40);
    layout->insert(tall);
    // The group held only the new child, at its old place: 40 high, so centred at 20.
    EXPECT_EQ(tall->getX(), 5);
    EXPECT_EQ(tall->getY(), 20);
    auto small = rect(20, 10);
    layout->insert(small);
    // x is the cursor left at 10 by the tall child plus half of 20. y is half the contents' height
    // of 40, which the tall child sets, not half of the small child's own 10.
    EXPECT_EQ(small->getX(), 20);
    EXPECT_EQ(small->getY(), 20);
    EXPECT_EQ(layout->getNextX(), 30);
    EXPECT_EQ(layout->getNextY(), 0);
}

TEST_F(LayoutTest, LinearLayoutStacksLayoutsByTheirCorner) {
    LinearLayoutParams p;
    p.width = 100;
    auto column = LinearLayout::create(p);
    LayoutParams inner;
    inner.width = 40;
    inner.height = 20;
    auto box = AbsoluteLayout::create(inner);
    column->insert(box);
    // A nested layout is centred by its edges: (100 - 40) / 2 = 30 from the left. Its height of 20
    // then moves the cursor.
    EXPECT_EQ(box->getLeft(), 30);
    EXPECT_EQ(box->getTop(), 0);
    EXPECT_EQ(column->getNextY(), 20);
}

TEST_F(LayoutTest, BackgroundOfALinearLayoutIsStackedOnlyWhenItHasAHeight) {
    auto noHeight = LinearLayout::create();
    // Setting a width creates the background. Without a height it takes up no room, so the cursor
    // stays at 0 and the first child still starts at the top.
    noHeight->setWidth(100);
    EXPECT_EQ(noHeight->getNextY(), 0);
    EXPECT_EQ(noHeight->display.background->getTop(), 0);

    LinearLayoutParams p;
    p.height = 30;
    auto withHeight = LinearLayout::create(p);
    withHeight->setWidth(100);
    // With a height the background is stacked like a child, and the cursor already stands below it
    // at 30.
    EXPECT_EQ(withHeight->getNextY(), 30);
    EXPECT_EQ(withHeight->display.background->getHeight(), 30);
}

TEST_F(LayoutTest, RemovingAChildMovesNothingElse) {
    auto layout = LinearLayout::create();
    auto a = rect(10, 10), b = rect(10, 10);
    layout->insert(a);
    layout->insert(b);
    // The child also leaves the layout's list, so b becomes number 1. The space is not closed: b
    // keeps its centre at 10 + 5 = 15 and the cursor stays at 20.
    a->remove();
    EXPECT_EQ(layout->nbrOfChildren(), 1u);
    EXPECT_EQ(layout->getChild(1)->component, b);
    EXPECT_EQ(b->getY(), 15);
    EXPECT_EQ(layout->getNextY(), 20);
    layout->removeChild(*a);  // not there: nothing happens
    EXPECT_EQ(layout->nbrOfChildren(), 1u);
}

TEST_F(LayoutTest, LayoutTransitionsUseTheCornerRules) {
    struct Case {
        const char* name;
        ComponentTransitionParams params;
        double left;
    };
    ComponentTransitionParams centre, left, right;
    centre.x = 100;
    left.left = 100;
    right.right = 100;
    // The target is 100 each time and only its meaning differs: as the centre it gives left 100 -
    // 20 = 80, as the left edge 100, as the right edge 100 - 40 = 60. c is a copy because its time
    // is set in the loop.
    for (Case c : {Case{"centre", centre, 80}, Case{"left", left, 100}, Case{"right", right, 60}}) {
        SCOPED_TRACE(c.name);
        LayoutParams p;
        p.width = 40;
        auto layout = AbsoluteLayout::create(p);
        c.params.time = 100;
        layout->transitionTo(c.params);
        // Ten steps outlast the 100 ms transition, so the final position is read and not one on
        // the way.
        harness.step(10);
        EXPECT_DOUBLE_EQ(layout->getLeft(), c.left);
    }
}

TEST_F(LayoutTest, RemoveTakesDownChildrenButKeepsRawObjectsListed) {
    auto layout = AbsoluteLayout::create();
    auto inner = AbsoluteLayout::create();
    layout->insert(inner);
    auto r = rect(4, 4);
    inner->insert(r);
    auto raw = std::make_shared<platform::Rectangle>(3, 3);
    // A bare display object with no component around it, so there is nothing to call remove on
    // when the layout goes.
    layout->insertDisplayObject(raw);

    // Removal goes down through nested layouts to the components in them. The raw object leaves
    // the display too but keeps its entry, which makes it child 1 once inner is gone from the
    // list.
    layout->remove();
    EXPECT_TRUE(layout->isRemoved());
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_FALSE(r->isValid());
    EXPECT_FALSE(raw->isOnDisplay());
    ASSERT_EQ(layout->nbrOfChildren(), 1u);
    EXPECT_EQ(layout->getChild(1)->object, raw);
}

TEST_F(LayoutTest, SceneLayoutRemovesItsViewAndEverythingInIt) {
    auto view = harness.stage().scenes()->make<platform::Group>();
    SceneLayoutParams p;
    p.group = view;
    auto scene = SceneLayout::create(p);
    auto inner = AbsoluteLayout::create();
    scene->insert(inner);
    auto nested = AbsoluteLayout::create();
    inner->insert(nested);
    // The group passed in by the caller leaves the display as well, and the removal reaches nested
    // through inner, not just the scene's direct children.
    scene->remove();
    EXPECT_FALSE(view->isOnDisplay());
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_TRUE(nested->isRemoved());
}

TEST_F(LayoutTest, RemoveReferencesLetsTheTreeGoAndLeavesTheDisplay) {
    auto layout = AbsoluteLayout::create();
    auto composite = Composite::create();
    layout->insert(composite);
    auto r = rect(4, 4);
    composite->insert(r);
    std::weak_ptr<ComponentAPI> weakChild = r;
    // The test's own reference has to go first, or weakChild could not expire whatever the layout
    // does.
    r.reset();
    // The call works down the tree: the composite's list must be empty too. The locals still hold
    // the layout and the composite, so both can be asked afterwards.
    layout->removeReferences();
    EXPECT_EQ(layout->nbrOfChildren(), 0u);
    EXPECT_TRUE(composite->children().empty());
    EXPECT_TRUE(weakChild.expired());
    // Letting go of the children is not a removal, so the layout does not report itself as
    // removed.
    EXPECT_FALSE(layout->isRemoved());
}

}  // namespace
}  // namespace components
