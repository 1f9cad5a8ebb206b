/*
 * Hands Launchable the grenade picture, then sets up the burst on the constructed sprite.
 */
#include "scripts/sprites/launchable01_sprite.h"

#include "scripts/sprites/common/grenade_look.h"

namespace sprites {

Launchable01Sprite::Launchable01Sprite(engine::SpriteParams params) : Launchable(std::move(params), grenadePicture(IMAGE)) {
    burstOnLanding(*this);
}

}  // namespace sprites
