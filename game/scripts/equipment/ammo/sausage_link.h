#pragma once
// Sausage-link shots: slower, longer range; sold for gems; opens with wave 5 of survival level 1.
#include <memory>

#include "scripts/engine/ammo.h"

namespace equipment::ammo {

class SausageLink {
public:
    // This module's part of a composition.
    static void construct(engine::EquipmentFields& record);
    static std::shared_ptr<engine::Ammo> create(engine::EquipmentFields params = {});
};

}  // namespace equipment::ammo
