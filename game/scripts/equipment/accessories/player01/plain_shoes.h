#pragma once
// Plain shoes, worn on the feet: a base style that gives the look of its colour variants (plain_shoes_black).
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class PlainShoes {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
