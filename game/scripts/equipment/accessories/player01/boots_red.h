#pragma once
// The boots red: a colour variant of the boots for the feet, opens with wave 15 of survival level 1.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class BootsRed {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
