#pragma once
// Clips a display object to a rectangle of the given size, centred on it, with the mask image.
#include <optional>

#include "platform/display/display_object.h"

namespace controls::Mask {

inline constexpr const char* MASK_IMAGE = "images/generic_mask.png";
inline constexpr double MASK_IMAGE_SIZE = 400;  // pixels, square

struct MaskParams {
    platform::DisplayObject* object = nullptr;
    std::optional<double> width, height;  // the object's own when absent (written in)
};

// Nothing without an object.
void applyMask(MaskParams& params);

}  // namespace controls::Mask
