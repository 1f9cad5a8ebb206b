#pragma once
// A triangle: a rectangle half as big again as the triangle (so that it still covers the
// triangle once turned), masked by the triangle image. Its size for geometry is the rectangle's.
#include "scripts/components/component_api.h"

namespace components {

inline constexpr double TRIANGLE_MASK_WIDTH = 400;
inline constexpr double TRIANGLE_MASK_HEIGHT = 200;
inline constexpr const char* TRIANGLE_MASK_FILE = "images/controls/triangle/tip_triangle_mask.png";

struct TriangleParams : ComponentParams {
    std::optional<double> width, height;  // required: the visible triangle
    std::optional<double> rotation;       // degrees
};

class Triangle : public ComponentAPI {
public:
    static std::shared_ptr<Triangle> create(TriangleParams& params);
    static std::shared_ptr<Triangle> create(TriangleParams&& params) { return create(params); }
    // Turns the mask, and so the triangle; the rectangle underneath stays.
    void setRotation(double degrees);

private:
    Triangle() = default;
    friend class ComponentAPI;
};

}  // namespace components
