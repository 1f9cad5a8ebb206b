/*
 * Turns the vector shapes into point lists and hands them to the DrawContext. Rounded corners and
 * circles are rebuilt on each draw with a segment count that follows the transform's scale, while
 * lines and polygons pass on their stored points. Fills go out before strokes, and a stroke width
 * of zero sends no stroke.
 */
#include "platform/display/shapes.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/draw_context.h"
#include "platform/display/tessellate.h"

namespace platform {

namespace {

// The determinant is the factor by which areas grow, so its root is a mean length scale:
// stretching by 2 and 8 gives 4. Mirroring makes it negative, hence the absolute value.
double scaleOf(const Affine& t) { return std::sqrt(std::abs(t.determinant())); }

Rect boundsOf(const std::vector<Point>& points) {
    Rect r;
    for (const Point& p : points) r.include(p);
    return r;
}

}  // namespace

Rectangle::Rectangle(double width, double height, double cornerRadius) : cornerRadius_(cornerRadius) {
    setWidth(width);
    setHeight(height);
}

void Rectangle::draw(DrawContext& context, const Affine& transform, double alpha) const {
    const Rect box = localBounds();
    // curveSegments counts for a full circle, so each corner takes a quarter: radius 40 at scale 2
    // gives 80, hence 20. Square corners pass 0, which is never divided by.
    const int segments = cornerRadius_ > 0 ? std::max(4, curveSegments(cornerRadius_, scaleOf(transform)) / 4) : 0;
    const auto outline = roundedRectOutline(box, cornerRadius_, segments);
    context.fillShape(outline, true, fill(), box, transform, alpha);
    if (strokeWidth() > 0) context.strokeShape(outline, true, strokeColor(), strokeWidth(), transform, alpha);
}

Circle::Circle(double radius) : radius_(radius) {}

bool Circle::hitTest(Point local) const { return std::hypot(local.x, local.y) <= radius_; }

void Circle::draw(DrawContext& context, const Affine& transform, double alpha) const {
    const auto outline = ellipseOutline({0, 0}, radius_, radius_, curveSegments(radius_, scaleOf(transform)));
    context.fillShape(outline, true, fill(), localBounds(), transform, alpha);
    if (strokeWidth() > 0) context.strokeShape(outline, true, strokeColor(), strokeWidth(), transform, alpha);
}

Line::Line(std::vector<Point> points) : points_(std::move(points)) {
    // Checks the member because the parameter has already been moved from.
    if (points_.size() < 2) throw std::invalid_argument("a line needs at least two points");
    setStrokeWidth(1.0);
}

Rect Line::localBounds() const { return boundsOf(points_); }

void Line::draw(DrawContext& context, const Affine& transform, double alpha) const {
    if (strokeWidth() > 0) context.strokeShape(points_, false, strokeColor(), strokeWidth(), transform, alpha);
}

Polygon::Polygon(std::vector<Point> vertices) : vertices_(std::move(vertices)) {
    if (vertices_.size() < 2) throw std::invalid_argument("a polygon needs at least two vertices");
}

Rect Polygon::localBounds() const { return boundsOf(vertices_); }

bool Polygon::hitTest(Point local) const { return polygonContains(vertices_, local); }

void Polygon::draw(DrawContext& context, const Affine& transform, double alpha) const {
    // Two vertices enclose no area, so such a polygon shows only its stroke.
    if (vertices_.size() >= 3) context.fillShape(vertices_, false, fill(), localBounds(), transform, alpha);
    if (strokeWidth() > 0) context.strokeShape(vertices_, true, strokeColor(), strokeWidth(), transform, alpha);
}

}  // namespace platform
