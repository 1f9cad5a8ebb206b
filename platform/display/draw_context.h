#pragma once
// What display objects ask of a draw pass. The renderer answers through SDL; tests and benchmarks
// can walk the display list with a context of their own that draws nothing.
#include <span>
#include <string>

#include "platform/display/geometry.h"
#include "platform/display/paint.h"

namespace platform {

class DisplayObject;
class Text;

// How what is drawn combines with what lies beneath: over it by its opacity, or added to it
// (light that brightens, for sparks and glows).
enum class BlendMode { normal, additive };

// All coordinates are the object's local ones; `transform` maps them to content units.
class DrawContext {
public:
    virtual ~DrawContext() = default;
    // Fills a closed outline; a gradient fill spans `box`.
    virtual void fillShape(std::span<const Point> outline, bool convex, const Fill& fill, const Rect& box,
                           const Affine& transform, double alpha) = 0;
    // Strokes a polyline `width` wide, centred on it.
    virtual void strokeShape(std::span<const Point> points, bool closed, const Color& color, double width,
                             const Affine& transform, double alpha) = 0;
    // Stretches `pixels` of the image file (the whole file when empty) over `box`, multiplied by the tint.
    virtual void drawImage(const std::string& file, const Rect& pixels, const Rect& box, const Fill& tint,
                           const Affine& transform, double alpha) = 0;
    virtual void drawText(const Text& text, const Affine& transform, double alpha) = 0;
    // Draws the object, which has a mask, clipped by it.
    virtual void drawMasked(const DisplayObject& object, const Affine& transform, double alpha) = 0;

    // Until the matching pop, nothing shows outside `box` (local units) nor outside any clip
    // pushed before it. Contexts that draw nothing need not clip.
    virtual void pushClipRect(const Rect& box, const Affine& transform) {
        (void)box;
        (void)transform;
    }
    virtual void popClipRect() {}
    // Applies to everything drawn after it; the one who sets it sets normal back when done.
    virtual void setBlendMode(BlendMode mode) { (void)mode; }
};

}  // namespace platform
