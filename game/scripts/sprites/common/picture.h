#pragma once
// A prop's still picture: an image file shown at a size, as a sprite's child.
#include "scripts/engine/sprite.h"

namespace sprites {

engine::SpriteChild picture(const char* file, double width, double height);

}  // namespace sprites
