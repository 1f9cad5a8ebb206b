#pragma once
// The boots brown: a colour variant of the boots for the feet, opens with level 12 of world 3.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class BootsBrown {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
