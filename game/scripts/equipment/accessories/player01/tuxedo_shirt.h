#pragma once
// A tuxedo shirt for the chest, opens with level 12 of world 1.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class TuxedoShirt {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
