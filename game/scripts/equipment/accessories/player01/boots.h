#pragma once
// Boots, worn on the feet: a base style that gives the look of its colour variants (boots_brown, boots_red).
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class Boots {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
