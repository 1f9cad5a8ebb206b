/*
 * Stretches the square mask image to the wanted size and sets it on the object.
 */
#include "scripts/controls/mask.h"

namespace controls::Mask {

void applyMask(MaskParams& params) {
    if (!params.object) return;
    if (!params.width) params.width = params.object->width();
    if (!params.height) params.height = params.object->height();
    // The scale is relative to the image's own size: a width of 200 gives 200 / 400 = 0.5.
    params.object->setMask(platform::Mask{.file = MASK_IMAGE,
                                          .xScale = *params.width / MASK_IMAGE_SIZE,
                                          .yScale = *params.height / MASK_IMAGE_SIZE,
                                          .x = 0,
                                          .y = 0});
}

}  // namespace controls::Mask
