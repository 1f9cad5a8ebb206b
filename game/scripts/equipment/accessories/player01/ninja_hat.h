#pragma once
// A ninja's hood for the head, opens with level 6 of world 2.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class NinjaHat {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
