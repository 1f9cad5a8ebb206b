/*
 * Hands Launchable this grenade's own picture, then sets up the burst once constructed.
 */
#include "scripts/sprites/launchable02_sprite.h"

#include "scripts/sprites/common/grenade_look.h"

namespace sprites {

Launchable02Sprite::Launchable02Sprite(engine::SpriteParams params) : Launchable(std::move(params), grenadePicture(IMAGE)) {
    burstOnLanding(*this);
}

}  // namespace sprites
