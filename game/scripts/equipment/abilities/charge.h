#pragma once
// The charge: the hero runs headlong at what is ahead; never equipped, only available or not; opens with level 11 of world 2.
#include <memory>

#include "scripts/engine/ammo.h"

namespace equipment::abilities {

class Charge {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Ammo> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::abilities
