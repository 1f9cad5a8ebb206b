/*
 * Adds a dead state to the tile image, once that is known to be there, and redraws show the state
 * that fits the object's life.
 */
#include "scripts/sprites/pushable_object_sprite.h"

#include "scripts/sprites/given_children.h"

namespace sprites {

PushableObjectSprite::PushableObjectSprite(engine::SpriteParams params)
    : Sprite(withDeadState(withGivenChildren(std::move(params), "Pushable Objects need to be passed children."))) {}

void PushableObjectSprite::frame4realz(int) { showLifeState(*this); }

}  // namespace sprites
