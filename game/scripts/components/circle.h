#pragma once
// A filled circle around its position.
#include "scripts/components/component_api.h"

namespace components {

struct CircleParams : ComponentParams {
    std::optional<double> radius;  // required
};

class Circle : public ComponentAPI {
public:
    static std::shared_ptr<Circle> create(CircleParams& params);
    static std::shared_ptr<Circle> create(CircleParams&& params) { return create(params); }
    // The centre stays where it is.
    void setRadius(double radius);

private:
    Circle() = default;
    friend class ComponentAPI;
};

}  // namespace components
