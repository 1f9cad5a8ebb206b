/*
 * Wraps a newly created image as a sprite child, leaving the child's two optional settings empty.
 */
#include "scripts/sprites/common/picture.h"

#include "scripts/components/image.h"

namespace sprites {

engine::SpriteChild picture(const char* file, double width, double height) {
    components::ImageParams p;
    p.file = file;
    p.width = width;
    p.height = height;
    return {components::Image::create(p), std::nullopt, std::nullopt};
}

}  // namespace sprites
