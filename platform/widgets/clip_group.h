#pragma once
// A group that shows its children only inside its own rectangle, from its origin (0, 0) to
// (clipWidth, clipHeight) in its coordinates, and lets touches reach them only there.
//
// The draw context clips everything the children draw to the rectangle's pixels, exactly while
// the group's edges run along the screen's axes (any scale, mirroring or quarter turns). Turned
// by another angle (itself or through a parent), the renderer can only clip to the pixels around
// the rectangle; the group then also cuts shapes, strokes and the images not turned against it
// to the rectangle itself, while texts, masked objects and turned images are cut at those pixels.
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

    // When turned, whole-file images are cut at the rectangle only when their pixel size is
    // known: give the images' store.
    void setResources(DisplayResourcesPtr resources) { resources_ = std::move(resources); }

    // What the children cover, cut to the rectangle.
    Rect localBounds() const override;
    bool childrenTouchableAt(Point local) const override { return clipRect().contains(local); }
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    double clipWidth_, clipHeight_;
    DisplayResourcesPtr resources_;
};

}  // namespace platform
