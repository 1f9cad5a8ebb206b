/*
 * Builds an item slot record with a price and an unlock level.
 */
#include "scripts/equipment_slot/item2.h"

#include "scripts/engine/composition.h"

namespace equipment_slot {

void Item2::construct(engine::SlotFields& record) {
    engine::fillMissing(record.name, std::string("item2"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.nullable, true);
    engine::fillMissing(record.cost, 2500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 7, .toast = false});
}

// The params are taken by value and moved into the composition, so the caller's copy is untouched;
// with the default empty params, the cost comes out as 2500.
std::shared_ptr<engine::EquipmentSlot> Item2::create(engine::SlotFields params) {
    return engine::compose<engine::EquipmentSlot>(std::move(params), {construct, engine::Unlockable::construct,
                                                                       engine::EquipmentSlot::construct});
}

}  // namespace equipment_slot
