#include "platform/widgets/clip_group.h"

#include "platform/widgets/clipping_draw_context.h"

namespace platform {

Rect ClipGroup::localBounds() const {
    const Rect held = Group::localBounds();
    const Rect cut{std::max(held.xMin, 0.0), std::max(held.yMin, 0.0), std::min(held.xMax, clipWidth_),
                   std::min(held.yMax, clipHeight_)};
    return cut.empty() ? Rect{} : cut;
}

void ClipGroup::draw(DrawContext& context, const Affine& transform, double alpha) const {
    std::array<Point, 4> region;
    const Rect r = clipRect();
    const Point corners[4] = {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
    for (std::size_t i = 0; i < 4; ++i) region[i] = transform.apply(corners[i]);
    ClippingDrawContext::ImageSize imageSize;
    if (resources_) imageSize = [res = resources_](const std::string& file) { return res->images().pixelSize(file); };
    ClippingDrawContext clipped(context, region, std::move(imageSize));
    Group::draw(clipped, transform, alpha);
}

}  // namespace platform
