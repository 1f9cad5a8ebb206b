/*
 * Builds an item slot record that opens at the same level as item2 but costs twice as much, 5000
 * against 2500.
 */
#include "scripts/equipment_slot/item3.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

void Item3::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("item3"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.nullable, true);
    engine::fillMissing(record.cost, 5000);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 7, .toast = false});
}

// Fields in params are in place before construct runs, so they win over the values above.
std::shared_ptr<engine::EquipmentSlot> Item3::create(engine::SlotFields params) {
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
