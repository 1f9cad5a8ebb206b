/*
 * Prepares the parameters of an area's sprite before the base Sprite takes them, adding a name
 * and, when the map properties hold both a width and a height, a hidden rectangle.
 */
#include "scripts/sprites/area_sprite.h"

#include "scripts/components/rectangle.h"
#include "scripts/engine/entity.h"

namespace sprites {

namespace {

engine::SpriteParams withPlaceholder(engine::SpriteParams params) {
    // Without an entity there is no name or property to read.
    if (!params.entity) return params;
    // A name given by the caller wins over the entity's.
    if (!params.name) params.name = params.entity->name;
    const utils::Value& properties = params.entity->mapProperties;
    if (properties.contains("width") && properties.contains("height")) {
        components::RectangleParams hidden;
        hidden.width = 10;
        hidden.height = 10;
        hidden.visible = false;
        params.children.push_back({components::Rectangle::create(hidden), std::nullopt, std::nullopt});
    }
    return params;
}

}  // namespace

AreaSprite::AreaSprite(engine::SpriteParams params) : Sprite(withPlaceholder(std::move(params))) {}

}  // namespace sprites
