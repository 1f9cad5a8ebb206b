/*
 * Checks the behaviour that components share, mostly on plain rectangles: placing, showing,
 * scaling, colouring, touch, parents and removal. A parameter record goes into create or
 * transitionTo, which may write its defaults or worked-out values back into it, so many tests read
 * both the record and the component. Positions are centres, and edges are converted to them by
 * half the size. Where the display matters, the tests look through to the primary object.
 */
#include "scripts/components/component_api.h"

#include "platform/display/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/components/line.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/utils/log.h"
#include "toolkit_fixture.h"

namespace components {
namespace {

using testing::assertionOf;
using ComponentApiTest = testing::ToolkitTest;

// Gives a size and no position, so a test sees the defaults unless it sets a place itself.
RectangleParams rect(double w, double h) {
    RectangleParams p;
    p.width = w;
    p.height = h;
    return p;
}

TEST_F(ComponentApiTest, DefaultPositionIsWrittenIntoTheCallersRecordAndTravelsWithIt) {
    RectangleParams p = rect(10, 20);
    auto first = Rectangle::create(p);
    EXPECT_EQ(p.left, 0.0);
    EXPECT_EQ(p.top, 0.0);
    EXPECT_FALSE(p.x || p.y);
    // With left and top at 0, a rectangle of 10 by 20 has its centre at 5, 10.
    EXPECT_EQ(first->getX(), 5);
    EXPECT_EQ(first->getY(), 10);

    // Reused under a composite, the record's left and top still count: no centring on the origin.
    p.parent = Composite::create();
    auto second = Rectangle::create(p);
    EXPECT_EQ(second->getX(), 5);
    EXPECT_EQ(second->getY(), 10);

    // A record not used before gets a different default under a composite: the centre goes on the
    // origin, so a width of 10 puts the left edge at -5.
    RectangleParams fresh = rect(10, 20);
    fresh.parent = Composite::create();
    auto centred = Rectangle::create(fresh);
    EXPECT_EQ(fresh.x, 0.0);
    EXPECT_EQ(fresh.y, 0.0);
    EXPECT_FALSE(fresh.left || fresh.top);
    EXPECT_EQ(centred->getLeft(), -5);
}

TEST_F(ComponentApiTest, OnlyFalseHidesAndZeroValuesAreApplied) {
    struct Case {
        std::optional<bool> visible;
        bool expected;
    };
    // An unset value counts as visible; only an explicit false hides.
    for (const Case& c : {Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
        RectangleParams p = rect(4, 4);
        p.visible = c.visible;
        EXPECT_EQ(Rectangle::create(p)->isVisible(), c.expected);
    }
    RectangleParams transparent = rect(4, 4);
    // Zero has to be told apart from unset, or a fully transparent component would come out
    // opaque.
    transparent.alpha = 0;
    EXPECT_EQ(Rectangle::create(transparent)->getAlpha(), 0);

    LineParams thin;
    thin.points = std::vector<double>{0, 0, 10, 0};
    thin.strokeWidth = 0;
    EXPECT_EQ(Line::create(thin)->display.primaryObject->strokeWidth(), 0);
}

TEST_F(ComponentApiTest, ScaleIsRelativeAndAxisScalesAbsolute) {
    auto r = Rectangle::create(rect(4, 4));
    r->setScale(2);
    // Each call multiplies the scale already there, so 2 and 2 give 4, while the axis setter below
    // replaces it and stays at 2.
    r->setScale(2);
    EXPECT_EQ(r->getXScale(), 4);
    EXPECT_EQ(r->getYScale(), 4);
    r->setXScale(2);
    r->setXScale(2);
    EXPECT_EQ(r->getXScale(), 2);
    r->flipHorizontal();
    // Flipping negates the current axis scale and keeps its size.
    EXPECT_EQ(r->getXScale(), -2);

    RectangleParams scaled = rect(4, 4);
    scaled.scale = 3;
    EXPECT_EQ(Rectangle::create(scaled)->getYScale(), 3);
}

TEST_F(ComponentApiTest, EdgesOfAnObjectWithoutSizeAreItsPosition) {
    ComponentParams p;
    p.x = 30;
    p.y = 40;
    // A composite without children has no width or height, so its edges fall together on its
    // position.
    auto empty = Composite::create(p);
    EXPECT_EQ(empty->getLeft(), empty->getX());
    EXPECT_EQ(empty->getRight(), 30);
    EXPECT_EQ(empty->getTop(), 40);
}

TEST_F(ComponentApiTest, EdgeSettersUseTheCentreRules) {
    auto r = Rectangle::create(rect(20, 10));
    // Half the size separates edge and centre: a width of 20 with its left edge at 10 centres on
    // 20, and with its right edge at 10 on 0. The height of 10 shifts by 5 in the same way.
    r->setLeft(10);
    EXPECT_EQ(r->getX(), 20);
    r->setRight(10);
    EXPECT_EQ(r->getX(), 0);
    r->setTop(10);
    EXPECT_EQ(r->getY(), 15);
    r->setBottom(10);
    EXPECT_EQ(r->getY(), 5);
}

TEST_F(ComponentApiTest, TransitionEdgesWinOverCentreAndDeltaPassesUnchanged) {
    auto r = Rectangle::create(rect(20, 20));
    ComponentTransitionParams p;
    p.left = 10;
    p.x = 50;
    p.bottom = 100;
    p.time = 100;
    r->transitionTo(p);
    // The left edge at 10 plus half the width gives 20 and replaces the x of 50; the bottom at 100
    // less half the height gives 90. The record is rewritten and its edges emptied.
    EXPECT_EQ(p.x, 20.0);
    EXPECT_EQ(p.y, 90.0);
    EXPECT_FALSE(p.left || p.bottom);
    // Ten steps are about 333 ms, so the transition of 100 ms has ended.
    harness.step(10);
    EXPECT_DOUBLE_EQ(r->getX(), 20);
    EXPECT_DOUBLE_EQ(r->getY(), 90);

    ComponentTransitionParams delta;
    delta.delta = true;
    delta.left = 10;
    delta.x = 5;
    delta.time = 100;
    r->transitionTo(delta);
    // For a delta an edge is not turned into a centre, since its values are distances. The left of
    // 10 stays in the record without effect, and the x of 5 moves the centre from 20 to 25.
    EXPECT_EQ(delta.left, 10.0);
    EXPECT_EQ(delta.x, 5.0);
    harness.step(10);
    EXPECT_DOUBLE_EQ(r->getX(), 25);
}

TEST_F(ComponentApiTest, TransitionOfARemovedComponentWarnsAndGoesOn) {
    std::vector<std::string> lines;
    utils::log.setWriter([&](std::string_view line) { lines.emplace_back(line); });
    auto r = Rectangle::create(rect(4, 4));
    r->remove();
    EXPECT_FALSE(r->isValid());
    EXPECT_NO_THROW(r->transitionTo({}));
    // Put back before the assertion that can end the test early, because the writer holds a
    // reference to the local list and must not outlive it.
    utils::log.setWriter(utils::Log::standardOutput());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Trying to preform transition on component without valid primaryObject"), std::string::npos);
}

TEST_F(ComponentApiTest, ColourIsRecordedAsGivenOnlyWhereThereIsAFill) {
    auto group = Composite::create();
    group->setColor(ColorList{255, 0, 0});
    // A group has no fill to paint, so the colour is not remembered either.
    EXPECT_FALSE(group->getColor().has_value());

    auto r = Rectangle::create(rect(4, 4));
    r->setColor(ColorList{255, 0, 0});
    ASSERT_TRUE(r->getColor());
    // The component keeps the colour in the 0 to 255 form it was given, while the display object
    // gets it scaled to 0 to 1.
    EXPECT_EQ(std::get<ColorList>(*r->getColor()), (ColorList{255, 0, 0}));
    EXPECT_EQ(std::get<platform::Color>(r->display.primaryObject->fill()), (platform::Color{1, 0, 0, 1}));

    r->setStrokeColor({0, 0, 255, 51});
    // Alpha is scaled like the other channels: 51 of 255 is 0.2.
    EXPECT_EQ(r->display.primaryObject->strokeColor(), (platform::Color{0, 0, 1, 0.2}));
}

TEST_F(ComponentApiTest, GradientRecordIsNormalisedInPlaceOnce) {
    auto r = Rectangle::create(rect(4, 4));
    GradientColor g{.color1 = {50, 50, 50}, .color2 = {120, 120, 120}, .direction = "right"};
    r->setColor(g);
    // The caller's own record is changed: 50 of 255 becomes 0.196 and 120 becomes 0.471.
    EXPECT_NEAR(g.color1[0], 0.196, 1e-3);
    EXPECT_NEAR(g.color2[2], 0.471, 1e-3);
    const GradientColor once = g;
    // Setting the same record again must leave it alone; a second division would turn 0.196 into
    // less than 0.001, nearly black.
    r->setColor(g);
    EXPECT_EQ(g, once);
    const auto& fill = std::get<platform::Gradient>(r->display.primaryObject->fill());
    EXPECT_EQ(fill.direction, "right");
    EXPECT_NEAR(fill.color1.r, 0.196, 1e-3);
    EXPECT_EQ(std::get<GradientColor>(*r->getColor()), once);
}

TEST_F(ComponentApiTest, ConstructorPositionWinsOverTheParentsHook) {
    auto linear = LinearLayout::create(LinearLayoutParams{});
    // The gap moves the place where the layout would put its next child, so a position taken from
    // the layout would differ from the one asked for.
    linear->insertGap(40);
    auto composite = Composite::create();
    for (const ComponentPtr& parent : std::vector<ComponentPtr>{linear, composite}) {
        RectangleParams p = rect(20, 10);
        p.parent = parent;
        p.right = 100;
        auto r = Rectangle::create(p);
        EXPECT_EQ(r->getRight(), 100);
        EXPECT_EQ(r->getParent(), parent);
        // The display tree has to follow the component tree, or the child would be drawn outside
        // its parent.
        EXPECT_EQ(r->display.primaryObject->parent(), parent->display.primaryObject.get());
    }
}

TEST_F(ComponentApiTest, SecondTouchHandlerJoinsTheFirst) {
    auto r = Rectangle::create(rect(4, 4));
    std::string heard;
    platform::TouchListener a = [&](const platform::TouchEvent&) { return heard += "a", false; };
    platform::TouchListener b = [&](const platform::TouchEvent&) { return heard += "b", true; };
    r->setOnTouch(a);
    r->setOnTouch(b);
    // The first handler returns false, so the touch goes on to the second, whose true makes the
    // dispatch count as handled.
    EXPECT_TRUE(r->display.primaryObject->dispatchTouch({}));
    EXPECT_EQ(heard, "ab");
    heard.clear();
    // The listeners record holds only the handler set last, though the display object still calls
    // both.
    r->listeners->onTouch({});
    EXPECT_EQ(heard, "b");
}

TEST_F(ComponentApiTest, ParentMustBeALayoutOrAComposite) {
    auto r = Rectangle::create(rect(4, 4));
    auto notAParent = Rectangle::create(rect(4, 4));
    EXPECT_EQ(assertionOf([&] { r->setParent(notAParent); }), "A parent must be a layout or a composite.");
    // The refused parent leaves the component as it was, with none.
    EXPECT_EQ(r->getParent(), nullptr);

    RectangleParams p = rect(4, 4);
    p.parent = notAParent;
    EXPECT_EQ(assertionOf([&] { Rectangle::create(p); }), "A parent must be a layout or a composite.");
}

TEST_F(ComponentApiTest, RemoveLeavesTheParentAndTheDisplay) {
    auto layout = AbsoluteLayout::create();
    layout->setLeft(100);
    layout->setTop(50);
    RectangleParams p = rect(10, 10);
    p.parent = layout;
    p.x = 5;
    p.y = 6;
    auto r = Rectangle::create(p);
    auto extra = std::make_shared<platform::Rectangle>(1, 1);
    // A further display object beside the primary one; the test keeps its own pointer so that it
    // can still ask about it after the removal.
    r->display.objects["extra"] = extra;
    // The layout's 100, 50 is added to the child's 5, 6.
    EXPECT_EQ(r->getGlobalCoordinates().x, 105);
    EXPECT_EQ(r->getGlobalCoordinates().y, 56);

    r->remove();
    EXPECT_EQ(layout->nbrOfChildren(), 0u);
    EXPECT_EQ(r->getParent(), nullptr);
    EXPECT_FALSE(r->isValid());
    EXPECT_FALSE(extra->isOnDisplay());
    // Once removed it has no place on the stage, so its coordinates read as 0, and a second
    // removal does not throw.
    EXPECT_EQ(r->getGlobalCoordinates().x, 0);
    EXPECT_NO_THROW(r->remove());
}

TEST_F(ComponentApiTest, NewComponentsWithoutParentAppearOnTheStage) {
    auto r = Rectangle::create(rect(4, 4));
    // Without a parent the object joins the group that holds the scenes.
    EXPECT_EQ(r->display.primaryObject->parent(), harness.stage().scenes().get());
    EXPECT_EQ(ComponentAPI::getFocusColor(), (ColorList{228, 247, 248}));
}

}  // namespace
}  // namespace components
