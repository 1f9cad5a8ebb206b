#pragma once
// Ice shots, which freeze what they hit; sold for gems; opens with level 1 of world 2.
#include <memory>

#include "scripts/engine/ammo.h"

namespace equipment::ammo {

class Ice {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Ammo> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::ammo
