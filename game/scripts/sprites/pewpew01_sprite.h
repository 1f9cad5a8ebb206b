#pragma once
// The bacon shot's look: a two-frame sizzle.
#include "scripts/sprites/common/shot_sprite.h"

namespace sprites {

class PewPew01Sprite : public ShotSprite {
public:
    static constexpr const char* IMAGE = "images/ammo/pew_pew01.png";
    explicit PewPew01Sprite(engine::SpriteParams params);
};

// The bacon animation of `file` (the enemies' strip of bacon shares its layout), playing.
engine::SpriteChild baconStrip(const char* file);

}  // namespace sprites
