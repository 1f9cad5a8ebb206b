#pragma once
// A group that shows its children only inside its own rectangle, from its origin (0, 0) to
// (clipWidth, clipHeight) in its coordinates. Clipping happens at draw time by cutting what the
// children draw down to the rectangle: shapes and strokes exactly; images and sprites exactly
// while they are not turned against the group, else whole when they overlap it; texts and masked
// objects are drawn whole when they overlap the rectangle and skipped when they lie outside it.
// Touches are not clipped: the touch dispatcher still finds children outside the rectangle.
#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"

namespace platform {

class ClipGroup : public Group {
public:
    ClipGroup(double clipWidth, double clipHeight) : clipWidth_(clipWidth), clipHeight_(clipHeight) {}

    const char* kind() const override { return "clipGroup"; }

    double clipWidth() const { return clipWidth_; }
    double clipHeight() const { return clipHeight_; }
    void setClipSize(double width, double height) {
        clipWidth_ = width;
        clipHeight_ = height;
    }
    Rect clipRect() const { return {0, 0, clipWidth_, clipHeight_}; }

    // Whole-file images can be cut only when their pixel size is known: give the images' store.
    void setResources(DisplayResourcesPtr resources) { resources_ = std::move(resources); }

    // What the children cover, cut to the rectangle.
    Rect localBounds() const override;
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    double clipWidth_, clipHeight_;
    DisplayResourcesPtr resources_;
};

}  // namespace platform
