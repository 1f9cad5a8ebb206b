/*
 * Gives the base sprite at least one child and a dead state, then lets showLifeState pick the
 * state to show in each frame.
 */
#include "scripts/sprites/destructable_tile_sprite.h"

#include "scripts/components/composite.h"
#include "scripts/sprites/given_children.h"

namespace sprites {

namespace {

engine::SpriteParams withSomething(engine::SpriteParams params) {
    // The placeholder has to be in place before withDeadState runs on the parameters; children
    // given by the caller are kept as they are.
    if (params.children.empty()) params.children.push_back({components::Composite::create({}), std::nullopt, std::nullopt});
    return params;
}

}  // namespace

DestructableTileSprite::DestructableTileSprite(engine::SpriteParams params) : Sprite(withDeadState(withSomething(std::move(params)))) {}

void DestructableTileSprite::frame4realz(int) { showLifeState(*this); }

}  // namespace sprites
