/*
 * Holds just the data of this shot: the constructor hands KIND to ShotEntity, which does the
 * flying and hitting.
 */
#include "scripts/entities/pewpew01_entity.h"

#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;

// The velocity is in px per tick: 15 at 60 ticks a second is 900 px/s. Heroes and allies are not
// among the categories it acts on.
const ShotKind PewPew01Entity::KIND{.name = Enums::EntityName::PEW_PEW_01,
                                    .acts = {C::ENEMY, C::DESTRUCTABLE},
                                    .damage = 25,
                                    .scaled = true,
                                    .velocity = 15,
                                    .maxDistance = 12,
                                    .ricochetLimit = 1,
                                    .hitbox = ShotShapes::rectangle(),
                                    .hitboxDensity = 1,
                                    .footprint = ShotShapes::nose(),
                                    .footprintBounce = 1,
                                    .countsKills = true};

}  // namespace entities
