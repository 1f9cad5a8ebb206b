#pragma once
// A headband, worn on the head: a base style that gives the look of its colour variants (headband_red).
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class Headband {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
