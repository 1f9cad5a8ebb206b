/*
 * Builds an ammunition slot record that carries a price as well as an unlock level.
 */
#include "scripts/equipment_slot/ammo4.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

void Ammo4::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("ammo4"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.nullable, true);
    engine::fillMissing(record.cost, 5000);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 11, .toast = false});
}

std::shared_ptr<engine::EquipmentSlot> Ammo4::create(engine::SlotFields params) {
    // The list runs from specific to general: the first part to give a field wins, so a cost in
    // params beats the 5000 set by construct.
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
