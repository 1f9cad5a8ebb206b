#pragma once
// The pineapple grenade: feeds every enemy where it lands; opens with level 1 of world 3.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class PineappleGrenade {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
