/*
 * Describes a feeding shot purely as data, which the constructor passes to ShotEntity.
 */
#include "scripts/entities/pewpew02_entity.h"

#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;

// The negative damage is what feeds: with a multiplier of 2 the -25 becomes -50. Flight, range and
// bounce match the bacon shot's, while the hit box and the footprint are both triangles.
const ShotKind PewPew02Entity::KIND{.name = Enums::EntityName::PEW_PEW_02,
                                    .acts = {C::ENEMY, C::DESTRUCTABLE},
                                    .damage = -25,
                                    .scaled = true,
                                    .velocity = 15,
                                    .maxDistance = 12,
                                    .ricochetLimit = 1,
                                    .hitbox = ShotShapes::triangle(),
                                    .hitboxDensity = 1,
                                    .footprint = ShotShapes::triangle(),
                                    .footprintBounce = 1,
                                    .countsKills = false};

}  // namespace entities
