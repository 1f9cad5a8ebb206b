/*
 * Checks the world's ray casts and region queries against bodies placed by hand, with the expected
 * values worked out from their centres and sizes. Two of the tests are tables: the bodies are made
 * once, and each case runs one query against them and compares what it finds. The last covers a
 * body with two shapes and an inactive one.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace platform::testing {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RayCastReportsEveryHitNearestFirst) {
    // Made far to near, so the engine's own order is unlikely to be the answer.
    PhysicsBody far = body(box(600, 0, 20, 20), BodyType::static_);
    PhysicsBody middle = body(box(400, 0, 20, 20), BodyType::dynamic);
    // The near body has only this sensor circle, so the first hit at 190 (centre 200 less radius
    // 10) shows that rays report sensors too.
    FixtureDef sensor = circle(10);
    sensor.isSensor = true;
    PhysicsBody near = body(box(200, 0, 0, 0), BodyType::static_, {sensor});
    body(box(400, 300, 20, 20), BodyType::static_);  // off the ray

    struct Case {
        Point from, to;
        std::vector<PhysicsBody> bodies;
        std::vector<double> fractions, hitX;
        double normalX;
    };
    // A fraction is the distance to the hit over the whole ray: the edge at 390 is 0.39 of a ray
    // of 1000 but 0.78 of one of 500. The normal faces back along the ray.
    const Case cases[] = {
        {{0, 0}, {1000, 0}, {near, middle, far}, {0.19, 0.39, 0.59}, {190, 390, 590}, -1},
        {{1000, 0}, {0, 0}, {far, middle, near}, {0.39, 0.59, 0.79}, {610, 410, 210}, 1},
        {{0, 0}, {500, 0}, {near, middle}, {0.38, 0.78}, {190, 390}, -1},
        {{400, 0}, {1000, 0}, {far}, {190.0 / 600}, {590}, -1},  // starts inside the middle box
    };
    for (const auto& c : cases) {
        const auto hits = world.rayCast(c.from, c.to);
        // Fatal, because the loop below indexes the expected lists by hit number.
        ASSERT_EQ(hits.size(), c.bodies.size()) << "from " << c.from.x;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].body, c.bodies[i]) << "from " << c.from.x << " hit " << i;
            EXPECT_EQ(hits[i].element, 1);
            EXPECT_NEAR(hits[i].fraction, c.fractions[i], 1e-4);
            EXPECT_NEAR(hits[i].point.x, c.hitX[i], 1e-2);
            EXPECT_NEAR(hits[i].point.y, 0, 1e-2);
            EXPECT_NEAR(hits[i].normal.x, c.normalX, 1e-4);
        }
    }
    EXPECT_TRUE(world.rayCast({5, 5}, {5, 5}).empty());
}

// The engine's broad phase pads every box by 10 cm (10 px here); the query must not.
TEST_F(Queries, RegionQueryIsExactToTheShapes) {
    PhysicsBody square = body(box(100, 100, 20, 20), BodyType::static_);       // 90..110
    PhysicsBody ball = body(box(300, 100, 0, 0), BodyType::dynamic, {circle(10)});  // 290..310
    struct Case {
        const char* what;
        Rect region;
        std::vector<PhysicsBody> found;
    };
    // Regions are left, top, right, bottom with y growing downward. Contact counts: a region
    // starting at 110 finds the square, one starting at 111 does not.
    const Case cases[] = {
        {"1 px right of the square", {111, 95, 130, 105}, {}},
        {"1 px above the square", {95, 70, 105, 89}, {}},
        {"overlapping the square's edge", {109, 95, 130, 105}, {square}},
        {"touching the square's edge", {110, 95, 130, 105}, {square}},
        {"1 px left of the ball", {270, 95, 289, 105}, {}},
        {"inside the ball", {299, 99, 301, 101}, {ball}},
        {"covering both", {0, 0, 400, 200}, {square, ball}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        auto found = world.queryRegion(c.region);
        // Sorting by x keeps the check independent of the order in which the query finds bodies.
        std::sort(found.begin(), found.end(), [](const PhysicsBody& a, const PhysicsBody& b) {
            return a.position().x < b.position().x;
        });
        EXPECT_EQ(found, c.found) << c.what;
    }
}

TEST_F(Queries, RegionQueryNamesABodyOnceAndSkipsInactiveOnes) {
    // The circles span -15..5 and -5..15, so both cover the region and could each report the body.
    auto twoCircles = body(box(0, 0, 0, 0), BodyType::static_, {circle(10, -5, 0), circle(10, 5, 0)});
    auto asleep = body(box(0, 0, 20, 20), BodyType::static_);
    asleep.setActive(false);
    EXPECT_EQ(world.queryRegion({-1, -1, 1, 1}), std::vector<PhysicsBody>{twoCircles});
}

}  // namespace
}  // namespace platform::testing
