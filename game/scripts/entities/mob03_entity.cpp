/*
 * Hands the ForkThrowerEntity base its params with the default name already filled in; a name the
 * caller gave is kept.
 */
#include "scripts/entities/mob03_entity.h"

#include <utility>

#include "scripts/enums.h"

namespace entities {

engine::EntityParams Mob03Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::MOB_03));
    return params;
}

Mob03Entity::Mob03Entity(engine::EntityParams params) : ForkThrowerEntity(defaults(std::move(params))) {}

}  // namespace entities
