#pragma once
// What the platform's own overlays (alerts, the activity indicator, house ads) share: the part of
// the content plane the window shows, bars included, and the fonts they are written in.
#include "platform/display/geometry.h"
#include "platform/display/viewport.h"

namespace platform {

inline constexpr const char* OVERLAY_FONT = "fonts/RobotoCondensed-Regular.ttf";
inline constexpr const char* OVERLAY_BOLD_FONT = "fonts/RobotoCondensed-Bold.ttf";

// The whole window in content units: a backdrop this size covers the letterbox bars too.
inline Rect visibleArea(const Viewport& viewport) {
    const double x0 = viewport.screenOriginX(), y0 = viewport.screenOriginY();
    return {x0, y0, viewport.contentWidth - x0, viewport.contentHeight - y0};
}

}  // namespace platform
