/*
 * Stateless plane geometry: distances, directions, overlap tests and grid lines. The degree
 * functions wrap the radian ones through a single conversion factor.
 */
#include "scripts/utils/geometry.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace utils::Geometry {

namespace {

constexpr double DEGREES_PER_RADIAN = 180.0 / std::numbers::pi;

}  // namespace

double distanceSquared(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

double distance(double x1, double y1, double x2, double y2) { return std::sqrt(distanceSquared(x1, y1, x2, y2)); }

// Compares squares, which spares the square root; the strict < leaves touching circles apart.
// Radii 2 and 3 reach 5, so centres 5 apart give 25 < 25, false.
bool circleIntersectsCircle(const Circle& a, const Circle& b) {
    const double reach = a.radius + b.radius;
    return distanceSquared(a.x, a.y, b.x, b.y) < reach * reach;
}

double radiansBetweenVelocities(double vx, double vy) { return std::atan2(vy, vx); }

double degreesBetweenVelocities(double vx, double vy) { return radiansBetweenVelocities(vx, vy) * DEGREES_PER_RADIAN; }

double radiansBetweenCoordinates(double x1, double y1, double x2, double y2) { return std::atan2(y2 - y1, x2 - x1); }

double degreesBetweenCoordinates(double x1, double y1, double x2, double y2) {
    return radiansBetweenCoordinates(x1, y1, x2, y2) * DEGREES_PER_RADIAN;
}

Point coordinatesFromRadians(double radians) { return {std::cos(radians), std::sin(radians)}; }

Point coordinatesFromDegrees(double degrees) { return coordinatesFromRadians(degrees / DEGREES_PER_RADIAN); }

Point coordinatesOnCircle(double centreX, double centreY, double radius, double degrees) {
    const Point unit = coordinatesFromDegrees(degrees);
    return {centreX + radius * unit.x, centreY + radius * unit.y};
}

bool inBounds(double x, double y, const Bounds& bounds) {
    return bounds.xMin <= x && x <= bounds.xMax && bounds.yMin <= y && y <= bounds.yMax;
}

std::vector<GridPoint> getPointsAlongPath(int x0, int y0, int x1, int y1) {
    // A steep line is mirrored so that x is the axis that advances by one each step; the points
    // are mirrored back when stored.
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int dx = x1 - x0;
    const int dy = std::abs(y1 - y0);
    // Starting at half of dx centres the steps. From (0,0) to (4,2) the error starts at 2 and
    // drops by 2 per point; y rises after x = 1 and x = 3, giving (0,0), (1,0), (2,1), (3,1),
    // (4,2).
    double error = dx / 2.0;
    const int step = y0 < y1 ? 1 : -1;
    int y = y0;

    std::vector<GridPoint> points;
    points.reserve(static_cast<std::size_t>(dx) + 1);
    for (int x = x0; x <= x1; ++x) {
        points.push_back(steep ? GridPoint{y, x} : GridPoint{x, y});
        error -= dy;
        if (error < 0) {
            y += step;
            error += dx;
        }
    }
    return points;
}

}  // namespace utils::Geometry
