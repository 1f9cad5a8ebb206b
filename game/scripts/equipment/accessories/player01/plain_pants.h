#pragma once
// Plain pants, worn on the legs: a base style that gives the look of its colour variants (plain_pants_blue, plain_pants_gray, plain_pants_black).
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class PlainPants {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
