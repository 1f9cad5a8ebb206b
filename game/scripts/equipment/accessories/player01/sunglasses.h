#pragma once
// Sunglasses for the face, owned from the start.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class Sunglasses {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
