#pragma once
// The base of the thrown items: aimed within a range, acting within a radius where they land; never built alone.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class LaunchableItem {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
