#pragma once
// The oink: the hero's own voice, a push cone that needs no ammunition; owned from the start.
#include <memory>

#include "scripts/engine/ammo.h"

namespace equipment::ammo {

class Oink {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Ammo> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::ammo
