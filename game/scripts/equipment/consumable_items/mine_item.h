#pragma once
// The base of the mines: laid at the hero's feet; never built alone.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class MineItem {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
