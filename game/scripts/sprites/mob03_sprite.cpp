/*
 * Passes its entity name and default shirt to VidoEnthusiastSprite, which does the rest.
 */
#include "scripts/sprites/mob03_sprite.h"

#include <utility>

#include "scripts/enums.h"

namespace sprites {

Mob03Sprite::Mob03Sprite(engine::SpriteParams params)
    : VidoEnthusiastSprite(std::move(params), std::string(Enums::EntityName::MOB_03), DEFAULT_SHIRT) {}

}  // namespace sprites
