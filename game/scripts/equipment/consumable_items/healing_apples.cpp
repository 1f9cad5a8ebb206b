/*
 * Composes the healing apples, a consumable that stands on no item base and so brings its own
 * prices.
 */
#include "scripts/equipment/consumable_items/healing_apples.h"

#include "scripts/engine/composition.h"

namespace equipment::consumable_items {

void HealingApples::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("healing_apples"));
    engine::fillMissing(record.imageName, std::string("healing_apples"));
    engine::fillMissing(record.slotType, std::string("item"));
    // Larger packs cost less apiece: 300 for one, 250 each for ten, 240 each for 25.
    engine::fillMissing(record.costs, std::vector<engine::QuantityPack>{{.cost = 300, .qty = 1}, {.cost = 2500, .qty = 10}, {.cost = 6000, .qty = 25}});
    // Goes into item1, a slot that opens at this same level 7 of world 1 in the slot table.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 7, .initialQty = 2, .autoEquipSlot = "item1", .toast = true});
}

std::shared_ptr<engine::ConsumableItem> HealingApples::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
