#pragma once
// Letterbox content scaling: the whole content area is visible, scaled uniformly and centred
// in the window. The screen origin is the content position of the window's top-left corner
// (negative when bars show on that side).
#include <algorithm>

namespace platform {

struct Viewport {
    double contentWidth = 0.0, contentHeight = 0.0;  // content units, landscape as shown
    int pixelWidth = 0, pixelHeight = 0;             // the window's drawable size
    double scale = 1.0;                              // pixels per content unit
    double offsetX = 0.0, offsetY = 0.0;             // pixel position of content (0, 0)

    static Viewport letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight) {
        Viewport v{contentWidth, contentHeight, pixelWidth, pixelHeight};
        v.scale = std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
        v.offsetX = (pixelWidth - contentWidth * v.scale) / 2.0;
        v.offsetY = (pixelHeight - contentHeight * v.scale) / 2.0;
        return v;
    }
    double screenOriginX() const { return -offsetX / scale; }
    double screenOriginY() const { return -offsetY / scale; }
    // Content units per pixel, as the platform reports its content scale.
    double contentScaleX() const { return 1.0 / scale; }
    double contentScaleY() const { return 1.0 / scale; }
    double toContentX(double px) const { return (px - offsetX) / scale; }
    double toContentY(double py) const { return (py - offsetY) / scale; }
};

}  // namespace platform
