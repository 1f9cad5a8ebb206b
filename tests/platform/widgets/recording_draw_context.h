#pragma once
// A draw context that keeps what it was asked to draw, in content units, for checking clipping
// and particle quads without a window.
#include <string>
#include <vector>

#include "platform/display/draw_context.h"
#include "platform/display/display_object.h"
#include "platform/display/text.h"

namespace platform::testing {

struct DrawnFill {
    std::vector<Point> outline;  // content units
};
struct DrawnImage {
    std::string file;
    Rect pixels;
    Rect box;  // content units (the transforms in these tests do not turn)
    Fill tint;
};

class RecordingDrawContext final : public DrawContext {
public:
    std::vector<DrawnFill> fills;
    std::vector<DrawnImage> images;
    int texts = 0, strokes = 0, masked = 0;

    void fillShape(std::span<const Point> outline, bool, const Fill&, const Rect&, const Affine& transform,
                   double) override {
        DrawnFill f;
        for (const Point& p : outline) f.outline.push_back(transform.apply(p));
        fills.push_back(f);
    }
    void strokeShape(std::span<const Point>, bool, const Color&, double, const Affine&, double) override { ++strokes; }
    void drawImage(const std::string& file, const Rect& pixels, const Rect& box, const Fill& tint,
                   const Affine& transform, double) override {
        images.push_back({file, pixels, transform.apply(box), tint});
    }
    void drawText(const Text&, const Affine&, double) override { ++texts; }
    void drawMasked(const DisplayObject&, const Affine&, double) override { ++masked; }
};

// The box around every point drawn by fills.
inline Rect fillBounds(const RecordingDrawContext& context) {
    Rect r;
    for (const auto& f : context.fills)
        for (const Point& p : f.outline) r.include(p);
    return r;
}

}  // namespace platform::testing
