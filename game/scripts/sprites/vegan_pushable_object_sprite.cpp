/*
 * Checks the entity, then gives the base sprite two mirrored car pictures, one of which takes the
 * object's colour.
 */
#include "scripts/sprites/vegan_pushable_object_sprite.h"

#include <stdexcept>

#include "scripts/entities/vegan_pushable_object_entity.h"
#include "scripts/sprites/common/image_part.h"

namespace sprites {

engine::SpriteParams VeganPushableObjectSprite::with(engine::SpriteParams params) {
    const auto* object = dynamic_cast<const entities::VeganPushableObjectEntity*>(params.entity);
    // The cast gives null for a missing entity as well as for another kind, so both throw here,
    // before the base sprite is built.
    if (!object) throw std::logic_error("A vegan-pushable object's look must take a vegan-pushable object.");
    entities::requireVeganPushableType(object->type);
    params.name = object->name;
    params.autoRotate = false;
    // Only this picture gets the colour; the plain one is added after it and keeps its own
    // colours.
    auto coloured = imagePart("images/sprites/objects/car/sedan_colored_bits.png", WIDTH, HEIGHT, object->rgb);
    auto plain = imagePart("images/sprites/objects/car/sedan_uncolored_bits.png", WIDTH, HEIGHT);
    coloured->setXScale(-1);
    plain->setXScale(-1);
    params.children.push_back({coloured, std::nullopt, std::nullopt});
    params.children.push_back({plain, std::nullopt, std::nullopt});
    return params;
}

VeganPushableObjectSprite::VeganPushableObjectSprite(engine::SpriteParams params) : Sprite(with(std::move(params))) {}

}  // namespace sprites
