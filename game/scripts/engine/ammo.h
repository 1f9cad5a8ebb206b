#pragma once
// The equipment kind of ammunition (and of the charge ability): the fire cooldowns.
#include "scripts/engine/equipment.h"

namespace engine {

inline constexpr double DEFAULT_FIRE_COOLDOWN = 75;        // ms
inline constexpr double DEFAULT_AUTO_FIRE_COOLDOWN = 150;  // ms

class Ammo : public Equipment {
public:
    using Equipment::Equipment;

    // Ammo's layer of a composition: the default cooldowns where the entry gives none.
    static void construct(EquipmentFields& record);
};

}  // namespace engine
