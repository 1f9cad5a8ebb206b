#pragma once
// A baseball cap, worn on the head: a base style that gives the look of its colour variants (baseball_hat_blue).
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class BaseballHat {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
