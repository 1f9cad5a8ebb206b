#pragma once
// A filled rectangle, optionally with rounded corners, placed by its centre.
#include "scripts/components/component_api.h"

namespace components {

struct RectangleParams : ComponentParams {
    std::optional<double> width, height;  // required
    std::optional<double> cornerRadius;
};

class Rectangle : public ComponentAPI {
public:
    static std::shared_ptr<Rectangle> create(RectangleParams& params);
    static std::shared_ptr<Rectangle> create(RectangleParams&& params) { return create(params); }

private:
    Rectangle() = default;
    friend class ComponentAPI;
};

}  // namespace components
