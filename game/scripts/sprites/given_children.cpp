/*
 * Prepares params before a sprite is built from them, and later switches the two states it set up.
 * withDeadState registers the sets "1" and "0" that showLifeState selects, so showLifeState suits
 * sprites whose params passed through it.
 */
#include "scripts/sprites/given_children.h"

#include <stdexcept>

#include "scripts/components/rectangle.h"
#include "scripts/engine/entity.h"

namespace sprites {

engine::SpriteParams withGivenChildren(engine::SpriteParams params, const char* missing) {
    if (params.children.empty()) throw std::logic_error(missing);
    if (!params.name && params.entity) params.name = params.entity->name;
    return params;
}

engine::SpriteParams withDeadState(engine::SpriteParams params) {
    if (!params.name && params.entity) params.name = params.entity->name;
    params.autoRotate = false;
    components::RectangleParams invisible;
    invisible.width = 64;
    invisible.height = 64;
    invisible.color = components::ColorList{0, 0, 0, 0};
    auto gone = components::Rectangle::create(invisible);
    // front() needs at least one child; withGivenChildren, run first, guarantees that by throwing
    // on an empty list.
    params.stateSets["1"].members = {params.children.front().component};
    params.stateSets["0"].members = {gone};
    params.children.push_back({gone, std::nullopt, std::nullopt});
    return params;
}

void showLifeState(engine::Sprite& sprite) { sprite.setState(sprite.entity().hasState(engine::Entity::DEAD) ? "0" : "1"); }

}  // namespace sprites
