#include "scripts/levels/entity_types.h"

#include <memory>
#include <utility>

#include "scripts/entities/car_entity.h"
#include "scripts/entities/piston_entity.h"
#include "scripts/entities/push_switch_entity.h"
#include "scripts/entities/vegan_pushable_object_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/car_sprite.h"
#include "scripts/sprites/piston_sprite.h"
#include "scripts/sprites/push_switch_sprite.h"
#include "scripts/sprites/vegan_pushable_object_sprite.h"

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
    namespace Names = Enums::EntityName;
    engine::EntityTypeLookup lookup;
    lookup[std::string(Names::CAR)] = kind<entities::CarEntity, sprites::CarSprite>();
    lookup[std::string(Names::PISTON)] = kind<entities::PistonEntity, sprites::PistonSprite>();
    lookup[std::string(Names::PUSH_SWITCH)] = kind<entities::PushSwitchEntity, sprites::PushSwitchSprite>();
    lookup[std::string(Names::VEGAN_PUSHABLE_OBJECT)] =
        kind<entities::VeganPushableObjectEntity, sprites::VeganPushableObjectSprite>();
    return lookup;
}

}  // namespace levels
