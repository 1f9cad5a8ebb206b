#pragma once
// Bacon shots; opens with level 4 of world 1.
#include <memory>

#include "scripts/engine/ammo.h"

namespace equipment::ammo {

class Bacon {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Ammo> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::ammo
