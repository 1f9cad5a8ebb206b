#pragma once
// The sausage link's look.
#include "scripts/sprites/common/shot_sprite.h"

namespace sprites {

class PewPew06Sprite : public ShotSprite {
public:
    static constexpr const char* IMAGE = "images/ammo/pew_pew06.png";
    explicit PewPew06Sprite(engine::SpriteParams params);
};

}  // namespace sprites
