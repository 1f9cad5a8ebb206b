#pragma once
// A polyline through points given relative to its position (the origin of its points, not its
// centre): a horizontal line of length w centred on cx has the points 0, 0, w, 0 and x = cx - w / 2.
#include <vector>

#include "scripts/components/component_api.h"

namespace components {

struct LineParams : ComponentParams {
    // Required: x1, y1, x2, y2, ... with at least two points.
    std::optional<std::vector<double>> points;
};

class Line : public ComponentAPI {
public:
    static std::shared_ptr<Line> create(LineParams& params);
    static std::shared_ptr<Line> create(LineParams&& params) { return create(params); }

    void setStrokeColor(const ColorList& color) override;
    void setStrokeWidth(double width) override;
    // The polyline gains a segment from its last point to (x, y).
    void addPoint(double x, double y);

private:
    Line() = default;
    friend class ComponentAPI;
};

}  // namespace components
