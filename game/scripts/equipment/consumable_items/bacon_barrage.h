#pragma once
// The bacon barrage: a ring of bacon shots; opens with wave 7 of survival level 1.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class BaconBarrage {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
