#pragma once
// A greaser's quiff for the head, opens with level 9 of world 3.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class GreaserHair {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
