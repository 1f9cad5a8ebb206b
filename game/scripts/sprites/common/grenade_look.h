#pragma once
// What the two grenades' looks share: a 50 x 50 picture of the item, and the explosion (at alpha
// 0.75, four times its size) where it lands.
#include <memory>

#include "scripts/components/image.h"
#include "scripts/sprites/common/launchable.h"

namespace sprites {

std::shared_ptr<components::Image> grenadePicture(const char* file);
void burstOnLanding(Launchable& sprite);

}  // namespace sprites
