/*
 * Fills in the default name before the ForkThrowerEntity base is built, and draws a throw's stray
 * from the shared random source on each call of scatter(), in whole degrees.
 */
#include "scripts/entities/mob04_entity.h"

#include <utility>

#include "scripts/enums.h"
#include "scripts/utils/random.h"

namespace entities {

engine::EntityParams Mob04Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::MOB_04));
    return params;
}

Mob04Entity::Mob04Entity(engine::EntityParams params) : ForkThrowerEntity(defaults(std::move(params))) {}

double Mob04Entity::scatter() { return static_cast<double>(utils::sharedRandom().between(-SCATTER, SCATTER)); }

}  // namespace entities
