/*
 * Turns a flat list of coordinates into a platform polyline, and passes stroke styling and later
 * points on to it.
 */
#include "scripts/components/line.h"

#include "platform/display/shapes.h"
#include "scripts/components/assertion.h"

namespace components {

std::shared_ptr<Line> Line::create(LineParams& params) {
    require(params.points.has_value(), "A line needs points.");
    const std::vector<double>& points = *params.points;
    require(points.size() >= 4, "A line needs at least two points.");
    auto line = make<Line>();
    auto polyline = std::make_shared<platform::Line>(std::vector<platform::Point>{{points[0], points[1]}, {points[2], points[3]}});
    // The first four numbers seed the polyline and the rest are read in pairs; an unpaired last
    // number is dropped, so 0, 0, 5, 5, 9 gives two points.
    for (std::size_t i = 4; i + 1 < points.size(); i += 2) polyline->append({points[i], points[i + 1]});
    line->display.primaryObject = polyline;
    initialize(*line, params);
    if (params.strokeColor) line->setStrokeColor(*params.strokeColor);
    if (params.strokeWidth) line->setStrokeWidth(*params.strokeWidth);
    return line;
}

void Line::setStrokeColor(const ColorList& color) { object().setStrokeColor(utils::Color(color).toDisplay()); }
void Line::setStrokeWidth(double width) { object().setStrokeWidth(width); }
// The cast holds because create installs a platform::Line as the primary object.
void Line::addPoint(double x, double y) { static_cast<platform::Line&>(object()).append({x, y}); }

}  // namespace components
