#pragma once
// A top hat for the head, opens with level 11 of world 1.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class TopHat {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
