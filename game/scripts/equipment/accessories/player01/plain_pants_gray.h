#pragma once
// The plain pants gray: a colour variant of the plain pants for the legs, opens with level 15 of world 1.
#include <memory>

#include "scripts/engine/accessory.h"

namespace equipment::accessories::player01 {

class PlainPantsGray {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Accessory> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::accessories::player01
