/*
 * Checks how a body and its display object stay tied: stepping the world moves the object, moving
 * the object moves the body, and the loss of either one ends the link. Further tests cover body
 * settings, fixture shapes and the requests that `addBody` refuses. Distances are in pixels,
 * speeds in pixels or degrees per second and step times in milliseconds, while mass and gravity
 * use metres and kilograms, converted at 100 pixels per metre.
 */
#include <any>
#include <stdexcept>

#include "physics_fixture.h"

namespace platform::testing {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, StepsMoveTheObjectAndMovingTheObjectMovesTheBody) {
    auto ball = box(10, 20, 0, 0);
    auto b = body(ball, BodyType::dynamic, {circle(5)});
    EXPECT_EQ(world.bodyOf(*ball), b);
    b.setLinearVelocity(120, -60);
    b.setAngularVelocity(90);
    // 50 ms is 0.05 s: x gains 120 * 0.05 = 6, y gains -60 * 0.05 = -3 and the rotation gains 90 *
    // 0.05 = 4.5.
    world.step(50);
    EXPECT_NEAR(ball->x(), 16, 1e-3);
    EXPECT_NEAR(ball->y(), 17, 1e-3);
    EXPECT_NEAR(ball->rotation(), 4.5, 1e-3);

    ball->setPosition(300, 400);
    EXPECT_NEAR(b.position().x, 300, 1e-3);
    EXPECT_NEAR(b.position().y, 400, 1e-3);
    ball->setRotation(45);
    EXPECT_NEAR(b.angle(), 45, 1e-3);
    ball->setX(-5);
    EXPECT_NEAR(b.position().x, -5, 1e-3);
    // Placing the object keeps the body's velocity, so the next step goes on from the new place:
    // -5 + 6 = 1 and 400 - 3 = 397.
    world.step(50);
    EXPECT_NEAR(ball->x(), 1, 1e-3);
    EXPECT_NEAR(ball->y(), 397, 1e-3);
    EXPECT_NEAR(b.linearVelocity().x, 120, 1e-3);
}

TEST_F(Bodies, StepIsClampedAndDoesNothingWhilePaused) {
    auto ball = box(0, 0, 0, 0);
    auto b = body(ball, BodyType::dynamic, {circle(5)});
    b.setLinearVelocity(100, 0);
    world.pause();
    world.step(50);
    EXPECT_EQ(ball->x(), 0);
    world.resume();
    world.step(1000);  // a long frame simulates no more than the longest step
    // One second at 100 px/s would be 100 px; the result of 5 shows a default longest step of 50
    // ms. Raised to 100 ms, the same call adds 10.
    EXPECT_NEAR(ball->x(), 5, 1e-3);
    world.setMaxStepMs(100);
    world.step(1000);
    EXPECT_NEAR(ball->x(), 15, 1e-3);
}

TEST_F(Bodies, GravityPullsInMetresPerSecondSquared) {
    world.setGravity(0, 10);
    auto ball = box(0, 0, 0, 0);
    auto b = body(ball, BodyType::dynamic, {circle(5)});
    world.step(50);
    EXPECT_NEAR(b.linearVelocity().y, 50, 1e-3);  // 0.5 m/s at 100 px per metre
}

TEST_F(Bodies, GoWhenTheirObjectLeavesTheDisplayOrIsDropped) {
    auto a = box(0, 0, 10, 10);
    auto bodyA = body(a, BodyType::dynamic);
    a->removeSelf();
    EXPECT_FALSE(bodyA.valid());
    EXPECT_EQ(a->attachment(), nullptr);
    EXPECT_EQ(world.bodyCount(), 0u);

    // An object that dies without leaving the display takes its body at the next step.
    auto loose = std::make_shared<Box>(10, 10);
    auto looseBody = world.addBody(*loose);
    loose.reset();
    world.step(16);
    EXPECT_FALSE(looseBody.valid());
    EXPECT_EQ(world.bodyCount(), 0u);
}

TEST_F(Bodies, RemovedBodyLeavesTheObjectAndCanBeMadeAgain) {
    auto a = box(0, 0, 10, 10);
    auto first = body(a, BodyType::dynamic);
    first.remove();
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(a->attachment(), nullptr);
    a->setX(50);  // no body to move any more
    // The new body starts where the object is now, at x = 50, and the old handle does not come to
    // life again or equal the new one, although both belong to the same object.
    auto second = body(a, BodyType::static_);
    EXPECT_TRUE(second.valid());
    EXPECT_FALSE(first == second);
    EXPECT_EQ(second.type(), BodyType::static_);
    EXPECT_NEAR(second.position().x, 50, 1e-3);
}

TEST_F(Bodies, HandlesOutliveTheirWorldHarmlessly) {
    auto a = box(0, 0, 10, 10);
    PhysicsBody handle;
    {
        PhysicsWorld w;
        handle = w.addBody(*a);
    }
    EXPECT_FALSE(handle.valid());
    EXPECT_EQ(a->attachment(), nullptr);
    // On a handle whose world is gone this setter does nothing and the getter below gives zero.
    handle.setLinearVelocity(1, 1);
    a->setX(5);
    EXPECT_EQ(handle.linearVelocity().x, 0);
}

TEST_F(Bodies, DefSettingsReachTheBody) {
    auto a = box(0, 0, 10, 10);
    BodyDef definition;
    definition.linearDamping = 4;
    definition.angularDamping = 2;
    definition.isFixedRotation = true;
    definition.isBullet = true;
    definition.isSleepingAllowed = false;
    definition.isActive = false;
    FixtureDef f;
    f.density = 2;
    f.isSensor = true;
    f.filter = {0x4, 0x3, -1};
    // `f` names no shape and so takes the object's 10 by 10 bounds. Fixtures are numbered from 1
    // in this order; index 3 is past the end and reads as no sensor.
    definition.fixtures = {f, circle(3)};
    auto b = world.addBody(*a, definition);
    EXPECT_EQ(b.linearDamping(), 4);
    EXPECT_EQ(b.angularDamping(), 2);
    EXPECT_TRUE(b.isFixedRotation());
    EXPECT_TRUE(b.isBullet());
    EXPECT_FALSE(b.isSleepingAllowed());
    EXPECT_FALSE(b.isActive());
    EXPECT_EQ(b.fixtureCount(), 2);
    EXPECT_TRUE(b.isSensor(1));
    EXPECT_FALSE(b.isSensor(2));
    EXPECT_FALSE(b.isSensor(3));
    EXPECT_EQ(b.filter(1), (CollisionFilter{0x4, 0x3, -1}));
    b.setFilter(2, {0x8, 0x8, 0});
    EXPECT_EQ(b.filter(2), (CollisionFilter{0x8, 0x8, 0}));
    b.setActive(true);
    EXPECT_TRUE(b.isActive());
    // 0.1 m square at 2 kg/m², plus a circle of radius 0.03 m at 1 kg/m².
    EXPECT_NEAR(b.mass(), 0.02 + M_PI * 0.03 * 0.03, 1e-5);
    // The user data belongs to the body, not to the handle: a second handle from `bodyOf` reads
    // the same 7.
    b.userData()->emplace<int>(7);
    EXPECT_EQ(std::any_cast<int>(*world.bodyOf(*a).userData()), 7);
}

TEST_F(Bodies, DefaultBoxFollowsTheObjectsScaledBounds) {
    auto a = box(100, 100, 20, 10);
    a->setXScale(2);
    auto b = body(a, BodyType::static_);
    EXPECT_EQ(b.fixtureCount(), 1);
    // The scale makes the box 40 wide, from 80 to 120 around x = 100, so a region starting at 119
    // touches it and one starting at 121 does not.
    EXPECT_EQ(world.queryRegion({119, 100, 125, 101}).size(), 1u);
    EXPECT_EQ(world.queryRegion({121, 100, 125, 101}).size(), 0u);
    // An object without a size gets a body without fixtures.
    auto empty = root->make<Group>();
    EXPECT_EQ(world.addBody(*empty).fixtureCount(), 0);
}

TEST_F(Bodies, BadRequestsFailClearly) {
    // A refused shape must leave nothing behind: neither an attachment on the object nor, as
    // counted after the cases, a body in the world.
    auto shapeCase = [&](FixtureShape shape, double size = 10) {
        auto a = box(0, 0, size, size);
        FixtureDef f;
        f.shape = std::move(shape);
        EXPECT_THROW(world.addBody(*a, {BodyType::dynamic, {f}}), std::invalid_argument);
        EXPECT_EQ(a->attachment(), nullptr);
    };
    shapeCase(PolygonShape{{{0, 0}, {10, 0}}});
    // Nine points, one more than the eight a Box2D polygon holds by default.
    shapeCase(PolygonShape{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 1}}});
    shapeCase(PolygonShape{{{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}});  // concave
    shapeCase(PolygonShape{{{0, 0}, {10, 0}, {20, 0}}});                   // no area
    shapeCase(CircleShape{0});
    shapeCase(BoxShape{0, 5});
    shapeCase(BoundsShape{}, 0);  // asked for explicitly, on an object without a size
    EXPECT_EQ(world.bodyCount(), 0u);

    auto a = box(0, 0, 10, 10);
    world.addBody(*a);
    EXPECT_THROW(world.addBody(*a), std::logic_error);
    // The world already holds a body, so a new scale is refused and the old one stays.
    EXPECT_THROW(world.setPixelsPerMetre(200), std::logic_error);
    EXPECT_EQ(world.pixelsPerMetre(), 100);
    // An object taken off the display is refused, while one that was never on it is accepted, as
    // `loose` is above.
    auto removed = box(0, 0, 10, 10);
    removed->removeSelf();
    EXPECT_THROW(world.addBody(*removed), std::logic_error);
}

TEST_F(Bodies, ConvexPolygonsInEitherWinding) {
    for (const bool clockwise : {false, true}) {
        std::vector<Point> pts{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        if (clockwise) std::reverse(pts.begin(), pts.end());
        auto a = box(0, 0, 0, 0);
        FixtureDef f;
        f.shape = PolygonShape{pts};
        auto b = world.addBody(*a, {BodyType::static_, {f}});
        EXPECT_EQ(world.queryRegion({9, 9, 11, 11}).size(), 1u);
        // Removed so that the second winding finds one body in the region again, not two.
        b.remove();
    }
}

TEST_F(Bodies, DebugShapesOnlyInHybridMode) {
    auto square = box(100, 100, 20, 20);
    auto squareBody = body(square, BodyType::static_);
    auto ball = box(200, 100, 0, 0);
    auto ballBody = body(ball, BodyType::dynamic, {circle(10, 5, 0)});
    world.addPivotJoint({squareBody, ballBody, {150, 100}});
    EXPECT_TRUE(world.debugShapes().empty());

    world.setDrawMode(DrawMode::hybrid);
    const auto shapes = world.debugShapes();
    ASSERT_EQ(shapes.size(), 3u);
    int polygons = 0, circles = 0, polylines = 0;
    for (const auto& s : shapes) {
        switch (s.kind) {
            case DebugShapeKind::polygon: {
                ++polygons;
                Rect r;
                for (const auto& p : s.points) r.include(p);
                EXPECT_NEAR(r.xMin, 90, 1e-3);
                EXPECT_NEAR(r.yMax, 110, 1e-3);
                break;
            }
            case DebugShapeKind::circle:
                ++circles;
                EXPECT_NEAR(s.centre.x, 205, 1e-3);
                EXPECT_NEAR(s.radius, 10, 1e-3);
                break;
            case DebugShapeKind::polyline:
                ++polylines;
                // The joint's line runs through its pivot at x = 150, which is the second point.
                EXPECT_NEAR(s.points[1].x, 150, 1e-3);
                break;
        }
    }
    EXPECT_EQ(polygons, 1);
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(polylines, 1);
    EXPECT_EQ(drawModeFromName("hybrid"), DrawMode::hybrid);
    EXPECT_EQ(drawModeFromName("debug"), std::nullopt);
}

TEST(PhysicsNames, BodyTypes) {
    for (const BodyType t : {BodyType::dynamic, BodyType::kinematic, BodyType::static_})
        EXPECT_EQ(bodyTypeFromName(bodyTypeName(t)), t);
    EXPECT_EQ(bodyTypeName(BodyType::static_), std::string("static"));
    // Names are matched by case.
    EXPECT_EQ(bodyTypeFromName("Static"), std::nullopt);
}

}  // namespace
}  // namespace platform::testing
