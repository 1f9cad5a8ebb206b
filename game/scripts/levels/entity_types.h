#pragma once
// The level's standard entity kinds: entity name -> the entity class and sprite class the World
// builds for it. Level scripts add their bosses and special shots to their own copy.
#include <memory>
#include <utility>

#include "scripts/engine/world.h"

namespace levels {

engine::EntityTypeLookup defaultEntityTypes();

// One row of a table: the entity class E and sprite class S under their entity name.
template <typename E, typename S>
engine::EntityType kind() {
    return {[](engine::EntityParams params) { return std::make_unique<E>(std::move(params)); },
            [](engine::SpriteParams params) { return std::make_unique<S>(std::move(params)); }};
}

// A kind that is never seen: the World builds no sprite for it.
template <typename E>
engine::EntityType withoutSprite() {
    return {[](engine::EntityParams params) { return std::make_unique<E>(std::move(params)); }, nullptr};
}

}  // namespace levels
