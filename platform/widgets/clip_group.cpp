/*
 * Draws a group's children under a clip rectangle pushed for the length of the call. If the
 * transform turns the rectangle off the axes, the children draw through a ClippingDrawContext that
 * cuts them to its four mapped corners.
 */
#include "platform/widgets/clip_group.h"

#include <cmath>

#include "platform/widgets/clipping_draw_context.h"

namespace platform {
namespace {

// The transform maps axis-aligned boxes to axis-aligned boxes (no turn but by quarter turns).
bool keepsAxes(const Affine& m) {
    // The slack grows with the scale, so rounding in a quarter turn still passes.
    const double eps = 1e-9 * std::max({1.0, std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)});
    return (std::abs(m.b) <= eps && std::abs(m.c) <= eps) || (std::abs(m.a) <= eps && std::abs(m.d) <= eps);
}

}  // namespace

Rect ClipGroup::localBounds() const {
    const Rect held = Group::localBounds();
    const Rect cut{std::max(held.xMin, 0.0), std::max(held.yMin, 0.0), std::min(held.xMax, clipWidth_),
                   std::min(held.yMax, clipHeight_)};
    // Children from x = 120 on in a 100 wide clip would give an inverted box, 120 to 100.
    return cut.empty() ? Rect{} : cut;
}

void ClipGroup::draw(DrawContext& context, const Affine& transform, double alpha) const {
    const Rect r = clipRect();
    context.pushClipRect(r, transform);
    if (keepsAxes(transform)) {
        Group::draw(context, transform, alpha);
    } else {
        std::array<Point, 4> region;
        const Point corners[4] = {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
        for (std::size_t i = 0; i < 4; ++i) region[i] = transform.apply(corners[i]);
        ClippingDrawContext::ImageSize imageSize;
        if (resources_) imageSize = [res = resources_](const std::string& file) { return res->images().pixelSize(file); };
        // Wraps the same context, so the clip pushed above still applies.
        ClippingDrawContext clipped(context, region, std::move(imageSize));
        Group::draw(clipped, transform, alpha);
    }
    context.popClipRect();
}

}  // namespace platform
