#include "scripts/equipment/consumable_items/mine_item.h"

#include "scripts/engine/composition.h"

namespace equipment::consumable_items {

void MineItem::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.isMine, true);
    engine::fillMissing(record.costs, std::vector<engine::QuantityPack>{{.cost = 250, .qty = 1}, {.cost = 2000, .qty = 10}, {.cost = 4000, .qty = 25}});
    engine::ConsumableItem::construct(record);
    engine::Equipment::construct(record);
}

// Without a name of its own this fails: an item base only ever serves the items built on it.
std::shared_ptr<engine::ConsumableItem> MineItem::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct});
}

}  // namespace equipment::consumable_items
