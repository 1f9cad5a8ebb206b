/*
 * Shows a triangle by laying a scaled mask image over a plain platform rectangle; turning it later
 * changes the mask's rotation and leaves its file and scale alone.
 */
#include "scripts/components/triangle.h"

#include "platform/display/shapes.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"

namespace components {

std::shared_ptr<Triangle> Triangle::create(TriangleParams& params) {
    require(params.width.has_value(), "A triangle needs a width.");
    require(params.height.has_value(), "A triangle needs a height.");
    auto triangle = make<Triangle>();
    // A triangle of 40 by 20 gets a rectangle of 60 by 30, and mask scales of 40 / 400 and 20 /
    // 200, both 0.1.
    auto rectangle = std::make_shared<platform::Rectangle>(1.5 * *params.width, 1.5 * *params.height);
    rectangle->setMask(platform::Mask{.file = services::imageFile(TRIANGLE_MASK_FILE),
                                      .xScale = *params.width / TRIANGLE_MASK_WIDTH,
                                      .yScale = *params.height / TRIANGLE_MASK_HEIGHT,
                                      .rotation = params.rotation.value_or(0.0)});
    triangle->display.primaryObject = rectangle;
    initialize(*triangle, params);
    return triangle;
}

void Triangle::setRotation(double degrees) {
    auto mask = object().mask();
    // Without a mask there is nothing to turn, so the call has no effect.
    if (!mask) return;
    mask->rotation = degrees;
    object().setMask(mask);
}

}  // namespace components
