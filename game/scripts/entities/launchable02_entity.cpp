/*
 * Defines the record for the shared grenade base; its negative damage adds hit points.
 */
#include "scripts/entities/launchable02_entity.h"

#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;

const GrenadeKind Launchable02Entity::KIND{.name = Enums::EntityName::LAUNCHABLE_02, .acts = {C::ENEMY}, .damage = -150, .countsKills = false};

}  // namespace entities
