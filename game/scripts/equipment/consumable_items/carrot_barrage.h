#pragma once
// The carrot barrage: a ring of carrot shots, unlocked without a toast; opens with level 14 of world 1.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class CarrotBarrage {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
