/*
 * Builds an accessory slot record that is unlocked from the start.
 */
#include "scripts/equipment_slot/feet.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

// Unlike the chest and head slots, this one gives no value for nullable, so that is left to the
// caller or the later engine parts.
void Feet::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("feet"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true});
}

std::shared_ptr<engine::EquipmentSlot> Feet::create(engine::SlotFields params) {
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
