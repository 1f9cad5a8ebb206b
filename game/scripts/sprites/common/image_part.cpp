/*
 * Fills the image parameters from the arguments and creates the component; without a tint the
 * colour parameter is left as it was by default.
 */
#include "scripts/sprites/common/image_part.h"

namespace sprites {

std::shared_ptr<components::Image> imagePart(const std::string& file, double width, double height,
                                             const std::optional<engine::Rgb>& tint) {
    components::ImageParams params;
    params.file = file;
    params.width = width;
    params.height = height;
    if (tint) params.color = components::ColorList{tint->r, tint->g, tint->b};
    return components::Image::create(params);
}

}  // namespace sprites
