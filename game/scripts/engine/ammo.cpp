/*
 * Completes an ammo record with default cooldowns, keeping the values the entry already gives.
 */
#include "scripts/engine/ammo.h"

#include "scripts/engine/composition.h"

namespace engine {

void Ammo::construct(EquipmentFields& record) {
    fillMissing(record.fireCooldown, DEFAULT_FIRE_COOLDOWN);
    fillMissing(record.autoFireCooldown, DEFAULT_AUTO_FIRE_COOLDOWN);
}

}  // namespace engine
