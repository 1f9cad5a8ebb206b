/*
 * Gives the shot base a single still picture, sized 21 by 90.
 */
#include "scripts/sprites/pewpew06_sprite.h"

#include "scripts/sprites/common/picture.h"

namespace sprites {

PewPew06Sprite::PewPew06Sprite(engine::SpriteParams params) : ShotSprite(std::move(params), {picture(IMAGE, 21, 90)}) {}

}  // namespace sprites
