#pragma once
// A filled polygon with an outline, for the debug drawing of physics bodies. Its corners are
// relative to its position. The primary object is the group of a composite holding the fill and,
// in front of it, the outline, which starts at the polygon's origin, runs to the first corner,
// through every corner and back to the first.
#include <vector>

#include "scripts/components/component_api.h"

namespace components {

struct PolygonParams : ComponentParams {
    // Required: x1, y1, x2, y2, ... with at least two corners.
    std::optional<std::vector<double>> points;
};

class Polygon : public ComponentAPI {
public:
    // Without a colour the fill takes a random light colour.
    static std::shared_ptr<Polygon> create(PolygonParams& params);
    static std::shared_ptr<Polygon> create(PolygonParams&& params) { return create(params); }

    // Restyle the outline.
    void setStrokeColor(const ColorList& color) override;
    void setStrokeWidth(double width) override;

private:
    Polygon() = default;
    friend class ComponentAPI;
    platform::DisplayObjectPtr outline_;
};

}  // namespace components
