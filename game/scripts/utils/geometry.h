#pragma once
// Plane geometry in content coordinates: x grows to the right, y downwards, so angles in
// degrees run from east (0) towards south (90). Angles come back as atan2 gives them, in
// (-180, 180]; callers that need [0, 360) add 360 and take the floored remainder.
#include <vector>

namespace utils::Geometry {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Circle {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
};

struct Bounds {
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

double distanceSquared(double x1, double y1, double x2, double y2);
double distance(double x1, double y1, double x2, double y2);

// Touching circles do not intersect.
bool circleIntersectsCircle(const Circle& a, const Circle& b);

double radiansBetweenVelocities(double vx, double vy);
double degreesBetweenVelocities(double vx, double vy);
// The direction from the first point to the second.
double radiansBetweenCoordinates(double x1, double y1, double x2, double y2);
double degreesBetweenCoordinates(double x1, double y1, double x2, double y2);

// For anything with a position: display objects (x() and y()) or plain records (x and y).
template <typename Positioned>
Point positionOf(const Positioned& object) {
    if constexpr (requires { object.x(); object.y(); }) {
        return {object.x(), object.y()};
    } else {
        return {static_cast<double>(object.x), static_cast<double>(object.y)};
    }
}

template <typename Source, typename Destination>
double degreesBetweenDisplayObjects(const Source& source, const Destination& destination) {
    const Point from = positionOf(source);
    const Point to = positionOf(destination);
    return degreesBetweenCoordinates(from.x, from.y, to.x, to.y);
}

// Unit vectors.
Point coordinatesFromRadians(double radians);
Point coordinatesFromDegrees(double degrees);
Point coordinatesOnCircle(double centreX, double centreY, double radius, double degrees);

// Edges included.
bool inBounds(double x, double y, const Bounds& bounds);

// The grid points on the line between two grid points, both ends included (Bresenham). A steep
// line (|dy| > |dx|) is walked along y; the walk always runs from the smaller major coordinate to
// the larger, so the list may start at the second point.
std::vector<GridPoint> getPointsAlongPath(int x0, int y0, int x1, int y1);

}  // namespace utils::Geometry
