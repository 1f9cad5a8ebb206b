#pragma once
// The carrot shot's look.
#include "scripts/sprites/common/shot_sprite.h"

namespace sprites {

class PewPew02Sprite : public ShotSprite {
public:
    static constexpr const char* IMAGE = "images/ammo/pew_pew02.png";
    explicit PewPew02Sprite(engine::SpriteParams params);
};

}  // namespace sprites
