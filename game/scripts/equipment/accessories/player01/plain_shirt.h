#pragma once
// A plain shirt, worn on the chest: a base style that gives the look of its colour variants (plain_shirt_brown).
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class PlainShirt {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
