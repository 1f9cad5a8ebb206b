/*
 * Draws a closed shape from a flat coordinate list as two display objects in one group, a fill and
 * an outline. The group comes from a Composite and the outline from a Line, both used as builders;
 * the Polygon then takes the group as its primary object and keeps the outline's display object
 * for later restyling.
 */
#include "scripts/components/polygon.h"

#include "platform/display/shapes.h"
#include "scripts/components/assertion.h"
#include "scripts/components/composite.h"
#include "scripts/components/line.h"
#include "scripts/utils/random.h"

namespace components {

namespace {

// Each of red, green and blue a whole number from 100 to 255.
ColorList randomLightColor() {
    auto& random = utils::sharedRandom();
    return {double(random.between(100, 255)), double(random.between(100, 255)), double(random.between(100, 255))};
}

// An unset colour draws new random numbers on each call, so two polygons made without one will
// usually differ.
platform::Fill fillOf(const std::optional<ComponentColor>& color) {
    if (!color) return utils::Color(randomLightColor()).toDisplay();
    if (const auto* gradient = std::get_if<GradientColor>(&*color)) return displayGradient(*gradient);
    return utils::Color(std::get<ColorList>(*color)).toDisplay();
}

}  // namespace

std::shared_ptr<Polygon> Polygon::create(PolygonParams& params) {
    require(params.points.has_value(), "A polygon needs points.");
    const std::vector<double>& points = *params.points;
    require(points.size() >= 4, "A polygon needs at least two points.");
    // The default is written into the caller's params, so it is still set there after the call.
    if (!params.strokeColor) params.strokeColor = ColorList{0, 0, 0};

    std::vector<platform::Point> corners;
    // Seven numbers give three corners; the unpaired last one is ignored.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) corners.push_back({points[i], points[i + 1]});

    // One filled shape draws what a scanline of unit squares would, without thousands of objects.
    auto composite = Composite::create();
    auto fill = std::make_shared<platform::Polygon>(corners);
    fill->setFill(fillOf(params.color));
    static_cast<platform::Group&>(*composite->display.primaryObject).insert(fill);

    LineParams outlineParams;
    // A Line demands two points, so the outline begins as a zero-length segment at the origin.
    // Corners (10, 0), (10, 10), (0, 10) then give it the points (0, 0), (0, 0), (10, 0), (10,
    // 10), (0, 10), (10, 0).
    outlineParams.points = std::vector<double>{0, 0, 0, 0};
    outlineParams.parent = composite;
    outlineParams.x = 0;
    outlineParams.y = 0;
    outlineParams.strokeColor = params.strokeColor;
    outlineParams.strokeWidth = params.strokeWidth;
    auto outline = Line::create(outlineParams);
    for (const platform::Point& corner : corners) outline->addPoint(corner.x, corner.y);
    // front() is valid here because the check for four numbers guarantees at least two corners.
    outline->addPoint(corners.front().x, corners.front().y);

    auto polygon = make<Polygon>();
    polygon->display.primaryObject = composite->display.primaryObject;
    polygon->outline_ = outline->display.primaryObject;
    // Runs after the group is adopted, so the caller's placement applies to fill and outline
    // together.
    initialize(*polygon, params);
    return polygon;
}

void Polygon::setStrokeColor(const ColorList& color) { outline_->setStrokeColor(utils::Color(color).toDisplay()); }
void Polygon::setStrokeWidth(double width) { outline_->setStrokeWidth(width); }

}  // namespace components
