/*
 * Differs from its base by the entity name and default shirt passed here.
 */
#include "scripts/sprites/mob04_sprite.h"

#include <utility>

#include "scripts/enums.h"

namespace sprites {

Mob04Sprite::Mob04Sprite(engine::SpriteParams params)
    : VidoEnthusiastSprite(std::move(params), std::string(Enums::EntityName::MOB_04), DEFAULT_SHIRT) {}

}  // namespace sprites
