/*
 * Builds an ammunition slot record by laying this slot's own defaults over the shared unlock and
 * slot parts.
 */
#include "scripts/equipment_slot/ammo2.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

void Ammo2::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("ammo2"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.nullable, true);
    // No cost is filled in here; the slot is marked as purchased at the moment it unlocks, with no
    // toast.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 4, .purchasedOnUnlock = true, .toast = false});
}

std::shared_ptr<engine::EquipmentSlot> Ammo2::create(engine::SlotFields params) {
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
