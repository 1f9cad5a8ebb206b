#pragma once
// The mine's look: a sausage lying on the ground below where the mine is, never brought forward
// by the depth sort, so the characters walk over it.
#include "scripts/engine/sprite.h"

namespace sprites {

class Mine01Sprite : public engine::Sprite {
public:
    static constexpr const char* IMAGE = "images/ammo/mine01.png";
    static constexpr double IMAGE_OFFSET_Y = 72;
    explicit Mine01Sprite(engine::SpriteParams params);

private:
    static engine::SpriteParams with(engine::SpriteParams params);
};

}  // namespace sprites
