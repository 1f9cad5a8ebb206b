/*
 * Composes the shield mushroom, a consumable without an item base.
 */
#include "scripts/equipment/consumable_items/shield_mushroom.h"

#include "scripts/engine/composition.h"

namespace equipment::consumable_items {

void ShieldMushroom::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("shield_mushroom"));
    engine::fillMissing(record.imageName, std::string("shield_mushroom"));
    engine::fillMissing(record.slotType, std::string("item"));
    // The same prices as the barrage items have, written out because no base supplies them: 500,
    // 400 and 360 apiece as the packs grow.
    engine::fillMissing(record.costs, std::vector<engine::QuantityPack>{{.cost = 500, .qty = 1}, {.cost = 4000, .qty = 10}, {.cost = 9000, .qty = 25}});
    // Gives a starting quantity of 2 but no slot to equip, unlike the healing apples.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 9, .initialQty = 2, .toast = true});
}

std::shared_ptr<engine::ConsumableItem> ShieldMushroom::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
