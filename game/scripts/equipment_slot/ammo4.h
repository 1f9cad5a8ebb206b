#pragma once
// An ammunition slot, opens with level 11 of world 1; sold for 5000 gems.
#include <memory>

#include "scripts/engine/equipment_slot.h"

namespace equipment_slot {

class Ammo4 {
public:
    // This module's part of a composition.
    static void construct(engine::SlotFields& record);
    static std::shared_ptr<engine::EquipmentSlot> create(engine::SlotFields params = {});
};

}  // namespace equipment_slot
