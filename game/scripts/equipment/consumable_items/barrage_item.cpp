#include "scripts/equipment/consumable_items/barrage_item.h"

#include "scripts/engine/composition.h"

namespace equipment::consumable_items {

void BarrageItem::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.isBarrage, true);
    engine::fillMissing(record.numProjectiles, 20);
    engine::fillMissing(record.damageMultiplier, 2.0);
    engine::fillMissing(record.pierce, true);
    engine::fillMissing(record.cooldown, 15.0);
    engine::fillMissing(record.costs, std::vector<engine::QuantityPack>{{.cost = 500, .qty = 1}, {.cost = 4000, .qty = 10}, {.cost = 9000, .qty = 25}});
    engine::ConsumableItem::construct(record);
    engine::Equipment::construct(record);
}

// Without a name of its own this fails: an item base only ever serves the items built on it.
std::shared_ptr<engine::ConsumableItem> BarrageItem::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct});
}

}  // namespace equipment::consumable_items
