#pragma once
// The pineapple grenade's look: the item flies to where it was thrown and bursts in a large explosion.
#include "scripts/sprites/common/launchable.h"

namespace sprites {

class Launchable02Sprite : public Launchable {
public:
    static constexpr const char* IMAGE = "images/ammo/launchable02.png";
    explicit Launchable02Sprite(engine::SpriteParams params);
};

}  // namespace sprites
