/*
 * Composes the bacon barrage by putting its name, shot and unlock condition in front of the values
 * shared by the barrage items.
 */
#include "scripts/equipment/consumable_items/bacon_barrage.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/consumable_items/barrage_item.h"

namespace equipment::consumable_items {

void BaconBarrage::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("bacon_barrage"));
    engine::fillMissing(record.imageName, std::string("bacon_barrage"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.entityName, std::string("pewpew-01"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.survivalLevelIndex = 1, .survivalHighestWave = 7, .initialQty = 2, .toast = true});
}

// BarrageItem::construct adds 20 piercing projectiles, double damage and the packs. It also calls
// the ConsumableItem and Equipment parts itself, so those have run once before Unlockable gets its
// turn.
std::shared_ptr<engine::ConsumableItem> BaconBarrage::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, BarrageItem::construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
