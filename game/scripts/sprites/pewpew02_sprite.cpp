/*
 * Gives ShotSprite one still picture, 28 by 96, as its child.
 */
#include "scripts/sprites/pewpew02_sprite.h"

#include "scripts/sprites/common/picture.h"

namespace sprites {

PewPew02Sprite::PewPew02Sprite(engine::SpriteParams params) : ShotSprite(std::move(params), {picture(IMAGE, 28, 96)}) {}

}  // namespace sprites
