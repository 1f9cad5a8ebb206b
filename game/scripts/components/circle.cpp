/*
 * Wraps a platform circle as a component; the radius must be known first, because initialize works
 * out edge positions such as left from the width of the shape.
 */
#include "scripts/components/circle.h"

#include "platform/display/shapes.h"
#include "scripts/components/assertion.h"

namespace components {

std::shared_ptr<Circle> Circle::create(CircleParams& params) {
    require(params.radius.has_value(), "A circle needs a radius.");
    auto circle = make<Circle>();
    circle->display.primaryObject = std::make_shared<platform::Circle>(*params.radius);
    initialize(*circle, params);
    return circle;
}

void Circle::setRadius(double radius) { static_cast<platform::Circle&>(object()).setRadius(radius); }

}  // namespace components
