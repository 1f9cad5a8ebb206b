#pragma once
// The base of the barrage items: a ring of piercing shots leaving the hero at once; never built alone.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class BarrageItem {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
