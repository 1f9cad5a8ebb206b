/*
 * Builds the table that lets a World turn an entity name into live objects: a row pairs the name
 * with one function that makes the entity and one that makes its sprite. Filling the table
 * constructs no entity or sprite, because a row only stores functions that run later, when they
 * are called with their parameters. levelEntityTypes takes this table as its base and adds a
 * level's own kinds to it, and a name that already has a row here keeps that row.
 */
#include "scripts/levels/entity_types.h"

#include "scripts/entities/ally01_entity.h"
#include "scripts/entities/basic_npc_entity.h"
#include "scripts/entities/callback_area_entity.h"
#include "scripts/entities/car_entity.h"
#include "scripts/entities/destructable_tile_entity.h"
#include "scripts/entities/door_entity.h"
#include "scripts/entities/gem_entity.h"
#include "scripts/entities/hurtful_object01_entity.h"
#include "scripts/entities/launchable01_entity.h"
#include "scripts/entities/launchable02_entity.h"
#include "scripts/entities/mine01_entity.h"
#include "scripts/entities/mob01_entity.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/entities/mob03_entity.h"
#include "scripts/entities/mob04_entity.h"
#include "scripts/entities/pewpew01_entity.h"
#include "scripts/entities/pewpew02_entity.h"
#include "scripts/entities/pewpew03_entity.h"
#include "scripts/entities/pewpew05_entity.h"
#include "scripts/entities/pewpew06_entity.h"
#include "scripts/entities/pickupable_object_entity.h"
#include "scripts/entities/piston_entity.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/entities/push_switch_entity.h"
#include "scripts/entities/pushable_object_entity.h"
#include "scripts/entities/spawner_entity.h"
#include "scripts/entities/swarm_area_entity.h"
#include "scripts/entities/swarm_trigger_entity.h"
#include "scripts/entities/vegan_pushable_object_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/ally01_sprite.h"
#include "scripts/sprites/basic_npc_sprite.h"
#include "scripts/sprites/callback_area_sprite.h"
#include "scripts/sprites/car_sprite.h"
#include "scripts/sprites/destructable_tile_sprite.h"
#include "scripts/sprites/door_sprite.h"
#include "scripts/sprites/gem_sprite.h"
#include "scripts/sprites/hurtful_object01_sprite.h"
#include "scripts/sprites/launchable01_sprite.h"
#include "scripts/sprites/launchable02_sprite.h"
#include "scripts/sprites/mine01_sprite.h"
#include "scripts/sprites/mob01_sprite.h"
#include "scripts/sprites/mob02_sprite.h"
#include "scripts/sprites/mob03_sprite.h"
#include "scripts/sprites/mob04_sprite.h"
#include "scripts/sprites/pewpew01_sprite.h"
#include "scripts/sprites/pewpew02_sprite.h"
#include "scripts/sprites/pewpew03_sprite.h"
#include "scripts/sprites/pewpew05_sprite.h"
#include "scripts/sprites/pewpew06_sprite.h"
#include "scripts/sprites/pickupable_object_sprite.h"
#include "scripts/sprites/piston_sprite.h"
#include "scripts/sprites/player01_sprite.h"
#include "scripts/sprites/pressure_switch_sprite.h"
#include "scripts/sprites/push_switch_sprite.h"
#include "scripts/sprites/pushable_object_sprite.h"
#include "scripts/sprites/swarm_area_sprite.h"
#include "scripts/sprites/swarm_trigger_sprite.h"
#include "scripts/sprites/vegan_pushable_object_sprite.h"

namespace levels {

// Returns a new table by value on each call, with no static copy behind it, so a caller can add or
// replace rows for one level without changing what the next call returns. The price is that 30
// string keys and their functions are built again per call, which suits level setup better than
// per-frame use.
engine::EntityTypeLookup defaultEntityTypes() {
    namespace N = Enums::EntityName;
    // A new standard kind needs its name in Enums::EntityName, the includes of its entity and
    // sprite headers, and a row below. The order of rows carries no meaning, but the names must
    // differ: assigning through operator[] overwrites, so a second row under the same name would
    // silently replace the first, the opposite of the insert used for a level's extra kinds.
    engine::EntityTypeLookup lookup;
    // The entity class comes first, the sprite class second. The template only needs each class to
    // be constructible from its own parameters; it does not check that the two belong together, so
    // Mob01Entity paired with Mob02Sprite would be noticed only at run time.
    lookup[std::string(N::PLAYER_01)] = kind<entities::Player01Entity, sprites::Player01Sprite>();
    lookup[std::string(N::MOB_01)] = kind<entities::Mob01Entity, sprites::Mob01Sprite>();
    lookup[std::string(N::MOB_02)] = kind<entities::Mob02Entity, sprites::Mob02Sprite>();
    lookup[std::string(N::MOB_03)] = kind<entities::Mob03Entity, sprites::Mob03Sprite>();
    lookup[std::string(N::MOB_04)] = kind<entities::Mob04Entity, sprites::Mob04Sprite>();
    lookup[std::string(N::ALLY_01)] = kind<entities::Ally01Entity, sprites::Ally01Sprite>();
    lookup[std::string(N::BASIC_NPC)] = kind<entities::BasicNpcEntity, sprites::BasicNpcSprite>();
    lookup[std::string(N::PRESSURE_SWITCH)] = kind<entities::PressureSwitchEntity, sprites::PressureSwitchSprite>();
    lookup[std::string(N::PUSH_SWITCH)] = kind<entities::PushSwitchEntity, sprites::PushSwitchSprite>();
    lookup[std::string(N::PISTON)] = kind<entities::PistonEntity, sprites::PistonSprite>();
    lookup[std::string(N::CAR)] = kind<entities::CarEntity, sprites::CarSprite>();
    lookup[std::string(N::VEGAN_PUSHABLE_OBJECT)] = kind<entities::VeganPushableObjectEntity, sprites::VeganPushableObjectSprite>();
    lookup[std::string(N::CALLBACK_AREA)] = kind<entities::CallbackAreaEntity, sprites::CallbackAreaSprite>();
    // The one row without a sprite: its second function is nullptr, so code that reads rows has to
    // test that half before calling it.
    lookup[std::string(N::SPAWNER)] = withoutSprite<entities::SpawnerEntity>();
    lookup[std::string(N::SWARM_AREA)] = kind<entities::SwarmAreaEntity, sprites::SwarmAreaSprite>();
    lookup[std::string(N::SWARM_TRIGGER)] = kind<entities::SwarmTriggerEntity, sprites::SwarmTriggerSprite>();
    lookup[std::string(N::GEM)] = kind<entities::GemEntity, sprites::GemSprite>();
    lookup[std::string(N::PICKUPABLE_OBJECT)] = kind<entities::PickupableObjectEntity, sprites::PickupableObjectSprite>();
    lookup[std::string(N::PUSHABLE_OBJECT)] = kind<entities::PushableObjectEntity, sprites::PushableObjectSprite>();
    lookup[std::string(N::HURTFUL_OBJECT_01)] = kind<entities::HurtfulObject01Entity, sprites::HurtfulObject01Sprite>();
    lookup[std::string(N::DESTRUCTABLE_TILE)] = kind<entities::DestructableTileEntity, sprites::DestructableTileSprite>();
    // The shot rows are numbered 01, 02, 03, 05 and 06, so code that counts up from 01 to form
    // names would ask for one that has no row.
    lookup[std::string(N::PEW_PEW_01)] = kind<entities::PewPew01Entity, sprites::PewPew01Sprite>();
    lookup[std::string(N::PEW_PEW_02)] = kind<entities::PewPew02Entity, sprites::PewPew02Sprite>();
    lookup[std::string(N::PEW_PEW_03)] = kind<entities::PewPew03Entity, sprites::PewPew03Sprite>();
    lookup[std::string(N::PEW_PEW_05)] = kind<entities::PewPew05Entity, sprites::PewPew05Sprite>();
    lookup[std::string(N::PEW_PEW_06)] = kind<entities::PewPew06Entity, sprites::PewPew06Sprite>();
    lookup[std::string(N::LAUNCHABLE_01)] = kind<entities::Launchable01Entity, sprites::Launchable01Sprite>();
    lookup[std::string(N::LAUNCHABLE_02)] = kind<entities::Launchable02Entity, sprites::Launchable02Sprite>();
    lookup[std::string(N::MINE_01)] = kind<entities::Mine01Entity, sprites::Mine01Sprite>();
    lookup[std::string(N::DOOR)] = kind<entities::DoorEntity, sprites::DoorSprite>();
    return lookup;
}

}  // namespace levels
