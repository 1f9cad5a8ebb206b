#pragma once
// An ammunition slot, opens with level 4 of world 1.
#include <memory>

#include "scripts/engine/equipment_slot.h"

namespace equipment_slot {

class Ammo2 {
public:
    // This module's part of a composition.
    static void construct(engine::SlotFields& record);
    static std::shared_ptr<engine::EquipmentSlot> create(engine::SlotFields params = {});
};

}  // namespace equipment_slot
