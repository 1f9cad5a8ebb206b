#pragma once
// An item slot, opens with level 7 of world 1; sold for 5000 gems.
#include <memory>

#include "scripts/engine/equipment_slot.h"

namespace equipment_slot {

class Item3 {
public:
    // This module's part of a composition.
    static void construct(engine::SlotFields& record);
    static std::shared_ptr<engine::EquipmentSlot> create(engine::SlotFields params = {});
};

}  // namespace equipment_slot
