/*
 * Builds an accessory slot record that is unlocked from the start.
 */
#include "scripts/equipment_slot/legs.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

// Leaves nullable unset, as the feet slot does; a value for it can come only from the caller or
// from the engine parts composed after this one.
void Legs::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("legs"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true});
}

std::shared_ptr<engine::EquipmentSlot> Legs::create(engine::SlotFields params) {
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
