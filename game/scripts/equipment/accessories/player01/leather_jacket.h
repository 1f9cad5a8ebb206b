#pragma once
// A leather jacket for the chest, opens with level 6 of world 3.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class LeatherJacket {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
