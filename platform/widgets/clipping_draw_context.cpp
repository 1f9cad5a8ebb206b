/*
 * Wraps another draw context and passes on what may show inside a convex region of four corners.
 * Each draw call takes the region back through the inverse of the object's transform, so tests and
 * cuts happen in the object's own coordinates. overlap() then sorts the shape: outside is dropped,
 * inside is forwarded unchanged, and partial is cut. Fills and strokes are cut into convex
 * polygons and images to a smaller box with matching pixels, while texts and masked objects are
 * forwarded whole.
 */
#include "platform/widgets/clipping_draw_context.h"

#include <cmath>

#include "platform/display/display_object.h"
#include "platform/display/tessellate.h"
#include "platform/display/text.h"

namespace platform {
namespace {

// The sign tells on which side of the line from o to a the point b lies; 0 is on the line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The sign gives the winding: the corners (0,0), (1,0), (1,1), (0,1) yield 1, and the same corners
// in reverse order yield -1.
double signedArea(std::span<const Point> polygon) {
    double area = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

Rect boundsOf(std::span<const Point> points) {
    Rect r;
    for (const Point& p : points) r.include(p);
    return r;
}

bool boxesMeet(const Rect& a, const Rect& b) {
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

std::array<Point, 4> cornersOf(const Rect& r) {
    return {Point{r.xMin, r.yMin}, Point{r.xMax, r.yMin}, Point{r.xMax, r.yMax}, Point{r.xMin, r.yMax}};
}

// Edges along the axes (within rounding): the region is a plain box in these coordinates.
bool axisAligned(const std::array<Point, 4>& region) {
    const Rect box = boundsOf(region);
    // The slack grows with the region: for a box 2000 wide it is 2e-6.
    const double eps = 1e-9 * std::max(1.0, std::max(box.width(), box.height()));
    for (std::size_t i = 0; i < 4; ++i) {
        const Point a = region[i], b = region[(i + 1) % 4];
        if (std::abs(a.x - b.x) > eps && std::abs(a.y - b.y) > eps) return false;
    }
    return true;
}

}  // namespace

// Cuts the subject by one clip edge after another (Sutherland-Hodgman), so clip must be convex. A
// convex subject gives a convex result, which is why callers can forward it as convex.
std::vector<Point> clipConvexPolygon(std::span<const Point> subject, std::span<const Point> clip) {
    std::vector<Point> out(subject.begin(), subject.end());
    // A mirroring transform reverses the region's winding; this factor makes side() positive on
    // the inner side either way.
    const double orientation = signedArea(clip) >= 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const Point a = clip[i], b = clip[(i + 1) % clip.size()];
        const auto side = [&](Point p) { return cross(a, b, p) * orientation; };
        std::vector<Point> in;
        in.swap(out);
        for (std::size_t j = 0; j < in.size(); ++j) {
            const Point p = in[j], q = in[(j + 1) % in.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                // The point where side() reaches 0: with sp = 3 and sq = -1, t is 0.75, so an edge
                // from (0,0) to (4,0) is cut at (3,0). The two lie on different sides, so the
                // divisor is not 0.
                const double t = sp / (sp - sq);
                out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
    }
    // Fewer than three points enclose no area; callers need only test for an empty result.
    if (out.size() < 3) out.clear();
    return out;
}

ClippingDrawContext::ClippingDrawContext(DrawContext& inner, std::array<Point, 4> region, ImageSize imageSize)
    : inner_(inner), region_(region), imageSize_(std::move(imageSize)) {}

std::optional<std::array<Point, 4>> ClippingDrawContext::localRegion(const Affine& transform) const {
    // A transform with a zero scale has no inverse and flattens the shape to nothing, so callers
    // draw nothing.
    if (transform.determinant() == 0.0) return std::nullopt;
    const Affine toLocal = transform.inverse();
    std::array<Point, 4> local;
    for (std::size_t i = 0; i < 4; ++i) local[i] = toLocal.apply(region_[i]);
    return local;
}

// Outside and inside are certain, as the region is convex. Partial only means undecided: a shape
// near a corner may miss the region, and its cut then comes out empty.
ClippingDrawContext::Overlap ClippingDrawContext::overlap(const std::array<Point, 4>& region,
                                                          std::span<const Point> points) {
    if (points.empty() || !boxesMeet(boundsOf(region), boundsOf(points))) return Overlap::outside;
    const double orientation = signedArea(region) >= 0 ? 1.0 : -1.0;
    bool allInside = true;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point a = region[i], b = region[(i + 1) % 4];
        bool anyIn = false;
        for (const Point& p : points) {
            const bool in = cross(a, b, p) * orientation >= 0;
            anyIn = anyIn || in;
            allInside = allInside && in;
        }
        if (!anyIn) return Overlap::outside;  // every point beyond this edge
    }
    return allInside ? Overlap::inside : Overlap::partial;
}

void ClippingDrawContext::fillShape(std::span<const Point> outline, bool convex, const Fill& fill, const Rect& box,
                                    const Affine& transform, double alpha) {
    const auto region = localRegion(transform);
    if (!region) return;
    switch (overlap(*region, outline)) {
        case Overlap::outside: return;
        case Overlap::inside: inner_.fillShape(outline, convex, fill, box, transform, alpha); return;
        case Overlap::partial: break;
    }
    // Every piece is forwarded with the box of the whole shape, so a fill laid out over that box
    // does not start anew in each piece.
    if (convex) {
        const auto cut = clipConvexPolygon(outline, *region);
        if (!cut.empty()) inner_.fillShape(cut, true, fill, box, transform, alpha);
        return;
    }
    // The clipper needs convex input for a convex result, so a concave outline is first split into
    // triangles, given as triples of indices into it.
    const std::vector<int> triangles = triangulate(outline);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Point tri[3] = {outline[static_cast<std::size_t>(triangles[i])],
                              outline[static_cast<std::size_t>(triangles[i + 1])],
                              outline[static_cast<std::size_t>(triangles[i + 2])]};
        const auto cut = clipConvexPolygon(tri, *region);
        if (!cut.empty()) inner_.fillShape(cut, true, fill, box, transform, alpha);
    }
}

void ClippingDrawContext::strokeShape(std::span<const Point> points, bool closed, const Color& color, double width,
                                      const Affine& transform, double alpha) {
    const auto region = localRegion(transform);
    if (!region) return;
    // The test uses the triangles and not the points, because a wide stroke can reach into the
    // region while its points all lie outside.
    const std::vector<Point> triangles = strokeTriangles(points, closed, width);
    switch (overlap(*region, triangles)) {
        case Overlap::outside: return;
        case Overlap::inside: inner_.strokeShape(points, closed, color, width, transform, alpha); return;
        case Overlap::partial: break;
    }
    // The pieces are filled with a plain color, so no box is worked out for them.
    const Rect none;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto cut = clipConvexPolygon(std::span<const Point>(triangles).subspan(i, 3), *region);
        if (!cut.empty()) inner_.fillShape(cut, true, color, none, transform, alpha);
    }
}

void ClippingDrawContext::drawImage(const std::string& file, const Rect& pixels, const Rect& box, const Fill& tint,
                                    const Affine& transform, double alpha) {
    const auto region = localRegion(transform);
    if (!region) return;
    const auto corners = cornersOf(box);
    const Overlap o = overlap(*region, corners);
    if (o == Overlap::outside) return;
    // What is left of an image must again be a rectangle, so it is cut only where the region is a
    // box in the image's own coordinates. The size checks also keep the divisions below from
    // dividing by 0.
    if (o == Overlap::inside || !axisAligned(*region) || box.width() <= 0 || box.height() <= 0) {
        inner_.drawImage(file, pixels, box, tint, transform, alpha);
        return;
    }
    Rect source = pixels;
    // Empty pixels stand for the whole file, whose size is needed to work out the matching part;
    // if it is unknown, the image is forwarded uncut.
    if (source.empty()) {
        const auto size = imageSize_ ? imageSize_(file) : std::nullopt;
        if (!size) {
            inner_.drawImage(file, pixels, box, tint, transform, alpha);
            return;
        }
        source = {0, 0, static_cast<double>(size->width), static_cast<double>(size->height)};
    }
    const Rect limit = boundsOf(*region);
    const Rect cut{std::max(box.xMin, limit.xMin), std::max(box.yMin, limit.yMin), std::min(box.xMax, limit.xMax),
                   std::min(box.yMax, limit.yMax)};
    if (cut.empty() || cut.width() <= 0 || cut.height() <= 0) return;
    // Pixels per unit of the box: with a box from 0 to 100 showing pixels 0 to 50, sx is 0.5, and
    // a cut from 20 to 60 takes pixels 10 to 30.
    const double sx = source.width() / box.width(), sy = source.height() / box.height();
    const Rect cutSource{source.xMin + (cut.xMin - box.xMin) * sx, source.yMin + (cut.yMin - box.yMin) * sy,
                         source.xMin + (cut.xMax - box.xMin) * sx, source.yMin + (cut.yMax - box.yMin) * sy};
    inner_.drawImage(file, cutSource, cut, tint, transform, alpha);
}

void ClippingDrawContext::drawText(const Text& text, const Affine& transform, double alpha) {
    const auto region = localRegion(transform);
    // Text is dropped or forwarded whole; its bounds serve only for the test.
    if (!region || overlap(*region, cornersOf(text.localBounds())) == Overlap::outside) return;
    inner_.drawText(text, transform, alpha);
}

void ClippingDrawContext::drawMasked(const DisplayObject& object, const Affine& transform, double alpha) {
    const auto region = localRegion(transform);
    if (!region || overlap(*region, cornersOf(object.localBounds())) == Overlap::outside) return;
    inner_.drawMasked(object, transform, alpha);
}

}  // namespace platform
