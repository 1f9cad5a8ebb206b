#include "scripts/levels/entity_types.h"

#include <memory>
#include <utility>

namespace levels {

namespace {

// One row: the entity class E and sprite class S under their entity name.
template <typename E, typename S>
engine::EntityType kind() {
    return {[](engine::EntityParams params) { return std::make_unique<E>(std::move(params)); },
            [](engine::SpriteParams params) { return std::make_unique<S>(std::move(params)); }};
}

}  // namespace

engine::EntityTypeLookup defaultEntityTypes() {
    engine::EntityTypeLookup lookup;
    return lookup;
}

}  // namespace levels
