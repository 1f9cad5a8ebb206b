/*
 * Defines the record that the constructor hands to the shared grenade base to set this grenade
 * apart.
 */
#include "scripts/entities/launchable01_entity.h"

#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;

const GrenadeKind Launchable01Entity::KIND{
    .name = Enums::EntityName::LAUNCHABLE_01, .acts = {C::DESTRUCTABLE, C::ENEMY}, .damage = 150, .countsKills = true};

}  // namespace entities
