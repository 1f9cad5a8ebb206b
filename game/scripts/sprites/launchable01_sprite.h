#pragma once
// The ham grenade's look: the item flies to where it was thrown and bursts in a large explosion.
#include "scripts/sprites/common/launchable.h"

namespace sprites {

class Launchable01Sprite : public Launchable {
public:
    static constexpr const char* IMAGE = "images/ammo/launchable01.png";
    explicit Launchable01Sprite(engine::SpriteParams params);
};

}  // namespace sprites
