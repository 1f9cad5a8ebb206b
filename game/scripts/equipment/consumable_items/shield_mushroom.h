#pragma once
// The shield mushroom: shields the hero for a while; opens with level 9 of world 1.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class ShieldMushroom {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
