/*
 * Builds an accessory slot record, open from the start, whose fields can each be overridden by the
 * caller.
 */
#include "scripts/equipment_slot/head.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

// Touches only fields still missing: a record that arrives with nullable false keeps it, and just
// the others are filled.
void Head::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.nullable, true);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true});
}

std::shared_ptr<engine::EquipmentSlot> Head::create(engine::SlotFields params) {
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
