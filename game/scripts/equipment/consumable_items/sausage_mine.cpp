/*
 * Composes the sausage mine from its own defaults and the base for mines.
 */
#include "scripts/equipment/consumable_items/sausage_mine.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/consumable_items/mine_item.h"

namespace equipment::consumable_items {

void SausageMine::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("sausage_mine"));
    engine::fillMissing(record.imageName, std::string("sausage_mine"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.entityName, std::string("mine-01"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 2, .initialQty = 2, .toast = true});
}

// MineItem::construct marks the record as a mine and sells it at 250 for one, 2000 for ten and
// 4000 for 25. It runs second, so costs set by the caller replace that whole list.
std::shared_ptr<engine::ConsumableItem> SausageMine::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, MineItem::construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
