#pragma once
// An eyepatch for the face, opens with level 8 of world 1.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class Eyepatch {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
