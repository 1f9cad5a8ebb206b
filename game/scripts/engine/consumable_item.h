#pragma once
// The equipment kind of consumable items: a use cooldown and the quantity owned. Only these
// records carry `qty`, which is how the rest of the game tells items from other entries.
#include "scripts/engine/equipment.h"

namespace engine {

inline constexpr double DEFAULT_ITEM_COOLDOWN = 3;  // world ticks

class ConsumableItem : public Equipment {
public:
    using Equipment::Equipment;

    // ConsumableItem's layer of a composition: cooldown 3 and quantity 0 where nothing gave them.
    static void construct(EquipmentFields& record);
};

}  // namespace engine
