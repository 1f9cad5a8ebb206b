#pragma once
// The face accessory slot, owned from the start; never left empty.
#include <memory>

#include "scripts/engine/equipment_slot.h"

namespace equipment_slot {

class Face {
public:
    // This module's part of a composition.
    static void construct(engine::SlotFields& record);
    static std::shared_ptr<engine::EquipmentSlot> create(engine::SlotFields params = {});
};

}  // namespace equipment_slot
