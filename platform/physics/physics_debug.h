#pragma once
// The outlines of bodies and joints as plain data, for the display layer to draw over the game
// ("hybrid") or not at all ("normal").
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/paint.h"

namespace platform {

enum class DrawMode { normal, hybrid };
std::optional<DrawMode> drawModeFromName(std::string_view name);
const char* drawModeName(DrawMode mode);

enum class DebugShapeKind { polygon, circle, polyline };

// Points (polygon corners, polyline vertices), or a circle's centre and radius, in world pixels.
struct DebugShape {
    DebugShapeKind kind = DebugShapeKind::polygon;
    std::vector<Point> points;
    Point centre;
    double radius = 0.0;
    Color outline;
    Color fill;
};

}  // namespace platform
