/*
 * Describes the sausage shot as data for ShotEntity, with no behaviour of its own here.
 */
#include "scripts/entities/pewpew06_entity.h"

#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;

// At 60 ticks a second, 12 px a tick makes 720 px/s, four fifths of the bacon shot's speed. The
// ricochet limit of 0 is what ends it at the first wall.
const ShotKind PewPew06Entity::KIND{.name = Enums::EntityName::PEW_PEW_06,
                                    .acts = {C::ENEMY, C::DESTRUCTABLE},
                                    .damage = 25,
                                    .scaled = true,
                                    .velocity = 12,
                                    .maxDistance = 14,
                                    .ricochetLimit = 0,
                                    .hitbox = ShotShapes::rectangle(),
                                    .hitboxDensity = 1,
                                    .footprint = ShotShapes::nose(),
                                    .footprintBounce = 1,
                                    .countsKills = true};

}  // namespace entities
