/*
 * Stateless geometry that turns shapes into points and triangles. curveSegments picks how finely a
 * curve is split, and the two outline builders take such a count and return points without
 * repeating the first at the end. triangulate answers with indices into the polygon it was given,
 * whereas strokeTriangles answers with the corner points themselves, three per triangle. The
 * winding tests share one sign rule: positive means turning from +x towards +y, which is clockwise
 * on a screen with y down.
 */
#include "platform/display/tessellate.h"

#include <cmath>

namespace platform {

namespace {

// Twice the signed area of the triangle o, a, b; zero when the three lie on one line. For (0,0),
// (1,0), (0,1) it is 1.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signedArea(std::span<const Point> poly) {
    double area = 0.0;
    // Shoelace sum with j trailing i by one vertex, starting from the closing edge. For an empty
    // span j wraps around, but the loop body never runs.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        area += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return area / 2.0;
}

// The point is outside only if it lies left of one edge and right of another, so either winding
// works and points on an edge count as inside.
bool insideTriangle(Point p, Point a, Point b, Point c) {
    const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

}  // namespace

std::vector<Point> roundedRectOutline(const Rect& box, double radius, int segmentsPerCorner) {
    // The radius is held to half the shorter side so that arcs cannot overlap: a 100 by 40 box
    // with radius 30 uses 20, and its short sides become half circles.
    const double r = std::max(0.0, std::min({radius, box.width() / 2, box.height() / 2}));
    if (r <= 0.0) return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
    std::vector<Point> out;
    const Point centres[4] = {{box.xMax - r, box.yMin + r},
                              {box.xMax - r, box.yMax - r},
                              {box.xMin + r, box.yMax - r},
                              {box.xMin + r, box.yMin + r}};
    // Clockwise on screen (y down), starting at the top-right corner's upper end.
    for (int corner = 0; corner < 4; ++corner) {
        const double start = -M_PI / 2 + corner * M_PI / 2;
        // Both ends of each arc are emitted, and the straight sides are simply the gaps between
        // one arc's end and the next one's start. Four segments per corner give 20 points.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const double t = start + (M_PI / 2) * i / segmentsPerCorner;
            out.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
        }
    }
    return out;
}

std::vector<Point> ellipseOutline(Point center, double rx, double ry, int segments) {
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const double t = 2 * M_PI * i / segments;
        out.push_back({center.x + rx * std::cos(t), center.y + ry * std::sin(t)});
    }
    return out;
}

int curveSegments(double radius, double scale) {
    // One segment per pixel of radius makes chords about six pixels long. The limits mean radius 5
    // still gets 16 segments and radius 500 no more than 128, at scale 1.
    const double pixels = std::abs(radius * scale);
    return static_cast<int>(std::clamp(std::ceil(pixels), 16.0, 128.0));
}

std::vector<int> triangulate(std::span<const Point> polygon) {
    std::vector<int> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return out;
    // Ear clipping over the remaining vertices, oriented counter-clockwise in maths terms.
    std::vector<int> left(static_cast<std::size_t>(n));
    const bool positive = signedArea(polygon) > 0;
    // Reversing a negative outline lets the loop below treat a positive cross product as a convex
    // corner, whichever way the caller wound it.
    for (int i = 0; i < n; ++i) left[static_cast<std::size_t>(i)] = positive ? i : n - 1 - i;
    int guard = 0;
    while (left.size() > 3 && guard < 2 * n * n) {
        bool clipped = false;
        const std::size_t m = left.size();
        for (std::size_t i = 0; i < m; ++i) {
            const int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            const Point a = polygon[static_cast<std::size_t>(ia)], b = polygon[static_cast<std::size_t>(ib)],
                        c = polygon[static_cast<std::size_t>(ic)];
            ++guard;
            if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (std::size_t k = 0; k < m && empty; ++k) {
                const int ik = left[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                // Another vertex inside the candidate ear means the cut would cross the outline,
                // so the corner has to wait.
                if (insideTriangle(polygon[static_cast<std::size_t>(ik)], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase has shifted the positions, so the scan starts again on the shorter list.
            break;
        }
        // A self-intersecting or degenerate outline: fan the rest rather than loop forever.
        if (!clipped) break;
    }
    // Also closes the normal case: three indices left give one triangle, for n - 2 in total.
    for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

std::vector<Point> strokeTriangles(std::span<const Point> points, bool closed, double width) {
    std::vector<Point> out;
    const std::size_t n = points.size();
    if (n < 2 || width <= 0.0) return out;
    const double h = width / 2;
    const std::size_t segments = closed ? n : n - 1;
    auto normalOf = [&](std::size_t i) {
        const Point a = points[i], b = points[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction; a zero normal gives empty triangles instead of a
        // division by zero.
        if (len == 0.0) return Point{0, 0};
        return Point{-dy / len * h, dx / len * h};
    };
    for (std::size_t i = 0; i < segments; ++i) {
        const Point a = points[i], b = points[(i + 1) % n], nv = normalOf(i);
        // The width is split evenly about the segment: (0,0) to (10,0) at width 2 has corners at y
        // = 1 and y = -1.
        const Point a1{a.x + nv.x, a.y + nv.y}, a2{a.x - nv.x, a.y - nv.y};
        const Point b1{b.x + nv.x, b.y + nv.y}, b2{b.x - nv.x, b.y - nv.y};
        out.insert(out.end(), {a1, b1, b2, a1, b2, a2});
    }
    // Bevels fill the wedge between consecutive segments.
    const std::size_t firstJoint = closed ? 0 : 1;
    for (std::size_t j = firstJoint; j < (closed ? n : n - 1); ++j) {
        const std::size_t before = (j + segments - 1) % segments;
        const Point p = points[j], n1 = normalOf(before), n2 = normalOf(j);
        out.insert(out.end(), {p, {p.x + n1.x, p.y + n1.y}, {p.x + n2.x, p.y + n2.y}});
        // Both sides get a triangle, which saves working out which way the corner turns.
        out.insert(out.end(), {p, {p.x - n1.x, p.y - n1.y}, {p.x - n2.x, p.y - n2.y}});
    }
    return out;
}

bool polygonContains(std::span<const Point> polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        // Counts the edges crossed by a ray towards +x; an odd number means inside. The strict
        // comparison counts a vertex level with the point for only one side, and it skips
        // horizontal edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace platform
