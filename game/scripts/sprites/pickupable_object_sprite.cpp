/*
 * Passes the map's tile image to the base sprite through a check that throws when no children
 * came.
 */
#include "scripts/sprites/pickupable_object_sprite.h"

#include "scripts/sprites/given_children.h"

namespace sprites {

PickupableObjectSprite::PickupableObjectSprite(engine::SpriteParams params)
    : Sprite(withGivenChildren(std::move(params), "Pickupable Objects need to be passed children.")) {}

}  // namespace sprites
