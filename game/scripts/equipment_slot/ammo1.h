#pragma once
// An ammunition slot, owned from the start.
#include <memory>

#include "scripts/engine/equipment_slot.h"

namespace equipment_slot {

class Ammo1 {
public:
    // This module's part of a composition.
    static void construct(engine::SlotFields& record);
    static std::shared_ptr<engine::EquipmentSlot> create(engine::SlotFields params = {});
};

}  // namespace equipment_slot
