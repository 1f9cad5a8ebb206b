#include "scripts/levels/entity_types.h"

#include <memory>
#include <utility>

#include "scripts/entities/door_entity.h"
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
#include "scripts/entities/player01_entity.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/door_sprite.h"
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
#include "scripts/sprites/player01_sprite.h"
#include "scripts/sprites/pressure_switch_sprite.h"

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
    namespace N = Enums::EntityName;
    engine::EntityTypeLookup lookup;
    lookup[std::string(N::PLAYER_01)] = kind<entities::Player01Entity, sprites::Player01Sprite>();
    lookup[std::string(N::MOB_01)] = kind<entities::Mob01Entity, sprites::Mob01Sprite>();
    lookup[std::string(N::MOB_02)] = kind<entities::Mob02Entity, sprites::Mob02Sprite>();
    lookup[std::string(N::MOB_03)] = kind<entities::Mob03Entity, sprites::Mob03Sprite>();
    lookup[std::string(N::MOB_04)] = kind<entities::Mob04Entity, sprites::Mob04Sprite>();
    lookup[std::string(N::PRESSURE_SWITCH)] = kind<entities::PressureSwitchEntity, sprites::PressureSwitchSprite>();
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
