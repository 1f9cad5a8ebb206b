#pragma once
// A draw context that cuts what is drawn through it to a convex region before handing it on to
// another context: shapes and strokes exactly, images exactly while they are not turned against
// the region; texts and masked objects are passed on whole when they overlap it and dropped when
// they lie outside. ClipGroup uses it where the renderer's pixel-rectangle clip is not exact (a
// turned group); the region is given in content units.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/draw_context.h"
#include "platform/display/image_store.h"

namespace platform {

// The part of the convex polygon `subject` inside the convex polygon `clip` (either winding);
// empty when they do not overlap.
std::vector<Point> clipConvexPolygon(std::span<const Point> subject, std::span<const Point> clip);

class ClippingDrawContext final : public DrawContext {
public:
    using ImageSize = std::function<std::optional<PixelSize>(const std::string& file)>;

    // `region`: the four corners of the clip rectangle in content units, in order around it.
    ClippingDrawContext(DrawContext& inner, std::array<Point, 4> region, ImageSize imageSize);

    void fillShape(std::span<const Point> outline, bool convex, const Fill& fill, const Rect& box,
                   const Affine& transform, double alpha) override;
    void strokeShape(std::span<const Point> points, bool closed, const Color& color, double width,
                     const Affine& transform, double alpha) override;
    void drawImage(const std::string& file, const Rect& pixels, const Rect& box, const Fill& tint,
                   const Affine& transform, double alpha) override;
    void drawText(const Text& text, const Affine& transform, double alpha) override;
    void drawMasked(const DisplayObject& object, const Affine& transform, double alpha) override;
    // Clips and blending are the inner context's.
    void pushClipRect(const Rect& box, const Affine& transform) override { inner_.pushClipRect(box, transform); }
    void popClipRect() override { inner_.popClipRect(); }
    void setBlendMode(BlendMode mode) override { inner_.setBlendMode(mode); }

private:
    enum class Overlap { outside, inside, partial };
    // The region in the local coordinates of `transform`; nothing when it maps everything to a point.
    std::optional<std::array<Point, 4>> localRegion(const Affine& transform) const;
    static Overlap overlap(const std::array<Point, 4>& region, std::span<const Point> points);

    DrawContext& inner_;
    std::array<Point, 4> region_;
    ImageSize imageSize_;
};

}  // namespace platform
