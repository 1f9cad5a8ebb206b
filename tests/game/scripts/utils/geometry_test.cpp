/*
 * Checks the plane geometry helpers: grid lines, distances, circles, angles and bounds. The y axis
 * points down, so angles grow from east towards south. Grid lines run through a table of cases,
 * each compared with the full ordered list of points; the other helpers are checked directly.
 */
#include "scripts/utils/geometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

using namespace utils::Geometry;
using Points = std::vector<GridPoint>;

struct LineCase {
    GridPoint from;
    GridPoint to;
    Points expected;
};

// googletest finds this by argument-dependent lookup and uses it to print a failing case, so it
// has to stay in the namespace of LineCase.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
}

class BresenhamTest : public testing::TestWithParam<LineCase> {};

TEST_P(BresenhamTest, WalksFromTheSmallerMajorCoordinate) {
    const auto& c = GetParam();
    EXPECT_EQ(getPointsAlongPath(c.from.x, c.from.y, c.to.x, c.to.y), c.expected);
}

// From (0,0) to (3,1) the line is at y 0.33 for x = 1 and 0.67 for x = 2, which round to 0 and 1.
// Swapped ends give the same list, so callers can't take the first point to be where they started.
INSTANTIATE_TEST_SUITE_P(
    Cases, BresenhamTest,
    testing::Values(
        LineCase{{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{{3, 1}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},  // swapped: the same list
        LineCase{{2, 2}, {2, 2}, {{2, 2}}},
        LineCase{{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},  // steep: walked along y
        LineCase{{1, 3}, {0, 0}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},  // steep and swapped
        LineCase{{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},          // 45 degrees is not steep
        LineCase{{0, 2}, {2, 0}, {{0, 2}, {1, 1}, {2, 0}}},
        LineCase{{0, 0}, {3, -1}, {{0, 0}, {1, 0}, {2, -1}, {3, -1}}},
        LineCase{{0, 0}, {0, -2}, {{0, -2}, {0, -1}, {0, 0}}},       // vertical, upwards: starts at the top
        LineCase{{-1, 0}, {-4, 0}, {{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}}}));

TEST(Geometry, DistancesAndCircles) {
    EXPECT_DOUBLE_EQ(distanceSquared(1, 1, 4, 5), 25);
    EXPECT_DOUBLE_EQ(distance(1, 1, 4, 5), 5);
    // The distance 2 equals the sum of the radii, and only a smaller one counts as an overlap.
    EXPECT_FALSE(circleIntersectsCircle({0, 0, 1}, {2, 0, 1}));  // touching
    EXPECT_TRUE(circleIntersectsCircle({0, 0, 1}, {1.9, 0, 1}));
}

TEST(Geometry, AnglesRunFromEastTowardsSouth) {
    EXPECT_DOUBLE_EQ(degreesBetweenCoordinates(0, 0, 0, 10), 90);
    EXPECT_DOUBLE_EQ(degreesBetweenCoordinates(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(degreesBetweenCoordinates(0, 0, 0, -10), -90);
    EXPECT_DOUBLE_EQ(degreesBetweenVelocities(1, 1), 45);
    // A type local to this test shows that the function accepts any object with x and y.
    struct Object {
        double x, y;
    };
    EXPECT_DOUBLE_EQ(degreesBetweenDisplayObjects(Object{5, 5}, Object{5, 15}), 90);
}

TEST(Geometry, UnitVectorsAndPointsOnACircle) {
    const Point south = coordinatesFromDegrees(90);
    // Compared with a tolerance because the cosine of 90 degrees, computed from a rounded pi, is
    // not exactly 0.
    EXPECT_NEAR(south.x, 0, 1e-12);
    EXPECT_NEAR(south.y, 1, 1e-12);
    const Point p = coordinatesOnCircle(10, 20, 5, 180);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.y, 20, 1e-12);
}

TEST(Geometry, BoundsIncludeTheirEdges) {
    // The order is least x, greatest x, least y, greatest y.
    const Bounds bounds{0, 10, 0, 5};
    EXPECT_TRUE(inBounds(0, 5, bounds));
    EXPECT_TRUE(inBounds(10, 0, bounds));
    EXPECT_FALSE(inBounds(10.01, 0, bounds));
    EXPECT_FALSE(inBounds(5, -0.01, bounds));
}

}  // namespace
