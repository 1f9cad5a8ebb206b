/*
 * Makes a platform rectangle from a required width and height, with a corner radius of 0 when none
 * is given, then applies the common component params to it.
 */
#include "scripts/components/rectangle.h"

#include "platform/display/shapes.h"
#include "scripts/components/assertion.h"

namespace components {

std::shared_ptr<Rectangle> Rectangle::create(RectangleParams& params) {
    require(params.width.has_value(), "A rectangle needs a width.");
    require(params.height.has_value(), "A rectangle needs a height.");
    auto rectangle = make<Rectangle>();
    rectangle->display.primaryObject =
        std::make_shared<platform::Rectangle>(*params.width, *params.height, params.cornerRadius.value_or(0.0));
    initialize(*rectangle, params);
    return rectangle;
}

}  // namespace components
