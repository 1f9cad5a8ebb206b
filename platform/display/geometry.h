#pragma once
// Points, rectangles and 2D affine transforms in content units.
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// An axis-aligned box; an empty box contains nothing and grows from nothing.
struct Rect {
    double xMin = std::numeric_limits<double>::infinity();
    double yMin = std::numeric_limits<double>::infinity();
    double xMax = -std::numeric_limits<double>::infinity();
    double yMax = -std::numeric_limits<double>::infinity();

    static Rect fromCenter(double cx, double cy, double w, double h) {
        return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    }
    bool empty() const { return xMin > xMax || yMin > yMax; }
    double width() const { return empty() ? 0.0 : xMax - xMin; }
    double height() const { return empty() ? 0.0 : yMax - yMin; }
    void include(Point p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    void include(const Rect& r) {
        if (r.empty()) return;
        include(Point{r.xMin, r.yMin});
        include(Point{r.xMax, r.yMax});
    }
    // Edges count as inside.
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translateRotateScale(double x, double y, double degrees, double sx, double sy) {
        const double r = degrees * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this ∘ other: apply other first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    // Identity when the transform is singular (a zero scale): nothing maps back.
    Affine inverse() const {
        const double det = determinant();
        if (det == 0.0) return {};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        Rect out;
        if (r.empty()) return out;
        out.include(apply(Point{r.xMin, r.yMin}));
        out.include(apply(Point{r.xMax, r.yMin}));
        out.include(apply(Point{r.xMin, r.yMax}));
        out.include(apply(Point{r.xMax, r.yMax}));
        return out;
    }
};

}  // namespace platform
