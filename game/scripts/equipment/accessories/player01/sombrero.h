#pragma once
// A sombrero for the head, opens with level 14 of world 3.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class Sombrero {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
