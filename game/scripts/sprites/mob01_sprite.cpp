/*
 * Supplies the entity name and default shirt; VidoEnthusiastSprite builds the look from them.
 */
#include "scripts/sprites/mob01_sprite.h"

#include <utility>

#include "scripts/enums.h"

namespace sprites {

Mob01Sprite::Mob01Sprite(engine::SpriteParams params)
    : VidoEnthusiastSprite(std::move(params), std::string(Enums::EntityName::MOB_01), DEFAULT_SHIRT) {}

}  // namespace sprites
