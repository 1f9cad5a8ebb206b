#include "scripts/levels/entity_types.h"

#include <memory>
#include <utility>

#include "scripts/entities/callback_area_entity.h"
#include "scripts/entities/destructable_tile_entity.h"
#include "scripts/entities/gem_entity.h"
#include "scripts/entities/hurtful_object01_entity.h"
#include "scripts/entities/pickupable_object_entity.h"
#include "scripts/entities/pushable_object_entity.h"
#include "scripts/entities/spawner_entity.h"
#include "scripts/entities/swarm_area_entity.h"
#include "scripts/entities/swarm_trigger_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/callback_area_sprite.h"
#include "scripts/sprites/destructable_tile_sprite.h"
#include "scripts/sprites/gem_sprite.h"
#include "scripts/sprites/hurtful_object01_sprite.h"
#include "scripts/sprites/pickupable_object_sprite.h"
#include "scripts/sprites/pushable_object_sprite.h"
#include "scripts/sprites/swarm_area_sprite.h"
#include "scripts/sprites/swarm_trigger_sprite.h"

namespace levels {

namespace {

// One row: the entity class E and sprite class S under their entity name.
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

}  // namespace

engine::EntityTypeLookup defaultEntityTypes() {
    namespace N = Enums::EntityName;
    using namespace entities;
    using namespace sprites;
    engine::EntityTypeLookup lookup;
    lookup[std::string(N::CALLBACK_AREA)] = kind<CallbackAreaEntity, CallbackAreaSprite>();
    lookup[std::string(N::SPAWNER)] = withoutSprite<SpawnerEntity>();
    lookup[std::string(N::SWARM_AREA)] = kind<SwarmAreaEntity, SwarmAreaSprite>();
    lookup[std::string(N::SWARM_TRIGGER)] = kind<SwarmTriggerEntity, SwarmTriggerSprite>();
    lookup[std::string(N::GEM)] = kind<GemEntity, GemSprite>();
    lookup[std::string(N::PICKUPABLE_OBJECT)] = kind<PickupableObjectEntity, PickupableObjectSprite>();
    lookup[std::string(N::PUSHABLE_OBJECT)] = kind<PushableObjectEntity, PushableObjectSprite>();
    lookup[std::string(N::HURTFUL_OBJECT_01)] = kind<HurtfulObject01Entity, HurtfulObject01Sprite>();
    lookup[std::string(N::DESTRUCTABLE_TILE)] = kind<DestructableTileEntity, DestructableTileSprite>();
    return lookup;
}

}  // namespace levels
