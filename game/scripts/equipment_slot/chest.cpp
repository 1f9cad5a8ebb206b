/*
 * Builds an accessory slot record that may stay empty and is unlocked from the start.
 */
#include "scripts/equipment_slot/chest.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

void Chest::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("chest"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.nullable, true);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true});
}

std::shared_ptr<engine::EquipmentSlot> Chest::create(engine::SlotFields params) {
    // The slot's own construct has to come before the two engine parts, or their defaults would
    // take the fields first.
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
