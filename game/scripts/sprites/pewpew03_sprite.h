#pragma once
// The enemies' shot's look, chosen by its ammoType: a fork, a cleaver, sauce or a strip of bacon
// (the bacon shot's animation in its own colours).
#include "scripts/sprites/common/shot_sprite.h"

namespace sprites {

class PewPew03Sprite : public ShotSprite {
public:
    // std::logic_error "A pewpew 03 entity must have an ammoType (from Enums)." for a shot
    // without one of the AmmoType values.
    explicit PewPew03Sprite(engine::SpriteParams params);

private:
    static engine::SpriteChild look(const engine::SpriteParams& params);
};

}  // namespace sprites
