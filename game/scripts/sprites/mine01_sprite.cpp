/*
 * Rewrites the params before the base sprite sees them: the entity's name replaces a given one,
 * and the single sausage picture replaces any children passed in.
 */
#include "scripts/sprites/mine01_sprite.h"

#include "scripts/engine/entity.h"
#include "scripts/sprites/common/picture.h"

namespace sprites {

engine::SpriteParams Mine01Sprite::with(engine::SpriteParams params) {
    if (params.entity) params.name = params.entity->name;
    params.bypassSort = true;
    engine::SpriteChild sausage = picture(IMAGE, 50, 50);
    sausage.offsetY = IMAGE_OFFSET_Y;
    params.children = {sausage};
    return params;
}

Mine01Sprite::Mine01Sprite(engine::SpriteParams params) : Sprite(with(std::move(params))) {}

}  // namespace sprites
