#pragma once
// The head accessory slot, owned from the start.
#include <memory>

#include "scripts/engine/equipment_slot.h"

namespace equipment_slot {

class Head {
public:
    // This module's part of a composition.
    static void construct(engine::SlotFields& record);
    static std::shared_ptr<engine::EquipmentSlot> create(engine::SlotFields params = {});
};

}  // namespace equipment_slot
