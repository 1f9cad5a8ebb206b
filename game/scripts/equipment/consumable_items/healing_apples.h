#pragma once
// Healing apples: bring the hero back to full health; opens with level 7 of world 1.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class HealingApples {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
