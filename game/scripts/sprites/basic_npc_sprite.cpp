/*
 * Looks up the picture that belongs to the entity's kind and makes it the only part this code
 * adds, before the base Sprite is constructed.
 */
#include "scripts/sprites/basic_npc_sprite.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "scripts/engine/entity.h"
#include "scripts/entities/basic_npc_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/picture.h"

namespace sprites {

namespace {

constexpr int FRAME_MOD = 3;

}  // namespace

engine::SpriteParams BasicNpcSprite::look(engine::SpriteParams params) {
    // The check must come first, because the lookup below reads the entity's params through this
    // pointer.
    if (!params.entity) throw std::logic_error("Sprites must take the entity they are rendering.");
    const entities::NpcPicture& shown = entities::npcTypeIn(params.entity->params).picture;
    params.name = std::string(Enums::EntityName::BASIC_NPC);
    params.children.push_back(picture(shown.file, shown.width, shown.height));
    params.autoRotate = false;
    params.frameMod = FRAME_MOD;
    return params;
}

BasicNpcSprite::BasicNpcSprite(engine::SpriteParams params) : Sprite(look(std::move(params))) {}

}  // namespace sprites
