#pragma once
// The sausage mine: goes off when an enemy comes near; opens with level 2 of world 2.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class SausageMine {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
