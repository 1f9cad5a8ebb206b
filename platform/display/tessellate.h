#pragma once
// Turns shapes into outlines and triangles, in local coordinates, for any draw context.
#include <span>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

// A rectangle's outline with corners rounded to `radius` (clamped to half the shorter side).
std::vector<Point> roundedRectOutline(const Rect& box, double radius, int segmentsPerCorner);
std::vector<Point> ellipseOutline(Point center, double rx, double ry, int segments);
// Segments for a curve of this radius drawn at this scale: smooth, but bounded.
int curveSegments(double radius, double scale);

// Indices (three per triangle) covering a simple polygon, convex or not; clockwise or not.
std::vector<int> triangulate(std::span<const Point> polygon);

// Triangles (three points each) covering a polyline `width` wide with bevelled joins.
std::vector<Point> strokeTriangles(std::span<const Point> points, bool closed, double width);

// Even-odd rule.
bool polygonContains(std::span<const Point> polygon, Point p);

}  // namespace platform
