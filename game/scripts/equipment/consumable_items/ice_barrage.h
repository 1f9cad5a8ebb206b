#pragma once
// The ice barrage: a ring of ice shots; opens with level 10 of world 2.
#include <memory>

#include "scripts/engine/consumable_item.h"

namespace equipment::consumable_items {

class IceBarrage {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::ConsumableItem> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::consumable_items
