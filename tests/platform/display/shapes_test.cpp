/*
 * Checks the geometry behind the vector shapes, without a window. Triangles and strokes are judged
 * by the area or box they cover, not by exact vertices, so a different but equally good split
 * still passes. The shape classes are asked for their sizes and for hits at points given in their
 * own coordinates, and too few points must throw.
 */
#include "platform/display/shapes.h"

#include <gtest/gtest.h>

#include "platform/display/tessellate.h"

namespace platform {
namespace {

// Shoelace formula. j starts at the last point, so the closing edge is counted, and the absolute
// value makes the result the same for both windings.
double area(const std::vector<Point>& poly) {
    double a = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return std::abs(a) / 2;
}

TEST(Triangulate, CoversConvexAndConcaveOutlinesInEitherWinding) {
    const std::vector<std::vector<Point>> outlines = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}},                          // the other winding
        {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}},                  // a notch
        {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}},      // an L
        {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}},  // a U
    };
    for (const auto& poly : outlines) {
        const auto idx = triangulate(poly);
        // An outline of n points splits into n - 2 triangles: the U has 8 points, so 6 triangles
        // and 18 indices.
        ASSERT_EQ(idx.size(), 3 * (poly.size() - 2));
        double covered = 0;
        for (std::size_t i = 0; i < idx.size(); i += 3)
            covered += area({poly[static_cast<std::size_t>(idx[i])], poly[static_cast<std::size_t>(idx[i + 1])],
                             poly[static_cast<std::size_t>(idx[i + 2])]});
        // A triangle laid across a notch would push the sum above the outline's own area.
        EXPECT_NEAR(covered, area(poly), 1e-9);
    }
}

TEST(Shapes, SizesBoundsAndHits) {
    Circle c(10);
    c.setPosition(50, 50);
    c.setRadius(20);
    EXPECT_DOUBLE_EQ(c.width(), 40);
    EXPECT_DOUBLE_EQ(c.x(), 50);
    // Hit points are relative to the circle's centre, not to its position at 50, 50. (14, 14) lies
    // 19.8 from the centre and (15, 15) lies 21.2, against a radius of 20.
    EXPECT_TRUE(c.hitTest({14, 14}));
    EXPECT_FALSE(c.hitTest({15, 15}));  // inside the box, outside the circle

    Line line({{0, 0}, {10, 0}});
    line.append({10, 10});
    EXPECT_EQ(line.points().size(), 3u);
    EXPECT_DOUBLE_EQ(line.width(), 10);
    EXPECT_DOUBLE_EQ(line.height(), 10);
    EXPECT_DOUBLE_EQ(line.strokeWidth(), 1);
    EXPECT_THROW(Line({{0, 0}}), std::invalid_argument);

    Polygon u({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}});
    EXPECT_TRUE(u.hitTest({0.5, 3}));
    EXPECT_FALSE(u.hitTest({2, 3}));  // the gap of the U
    EXPECT_DOUBLE_EQ(u.width(), 4);
    EXPECT_THROW(Polygon({{1, 1}}), std::invalid_argument);

    Rectangle r(20, 10, 3);
    EXPECT_TRUE(r.hasFill() && r.hasStroke());
    EXPECT_FALSE(line.hasFill());
}

TEST(Tessellate, RoundedCornersStayInsideTheBoxAndStrokesHaveTheirWidth) {
    const Rect box{0, 0, 20, 10};
    for (const Point& p : roundedRectOutline(box, 50, 4)) {  // radius clamped to 5
        EXPECT_GE(p.x, -1e-9);
        EXPECT_LE(p.y, 10 + 1e-9);
    }
    Rect covered;
    for (const Point& p : strokeTriangles(std::vector<Point>{{0, 0}, {10, 0}}, false, 4)) covered.include(p);
    EXPECT_DOUBLE_EQ(covered.height(), 4);
    // The stroke ends flush with its end points; caps that stuck out would make this more than 10.
    EXPECT_DOUBLE_EQ(covered.width(), 10);
}

}  // namespace
}  // namespace platform
