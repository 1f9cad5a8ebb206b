#pragma once
// What every boss starts with: an enemy that thinks on every tick, whose hit points never rise
// above the ones it starts with, and that the hero's shield, the ice and the lock-on pass over
// (and, for most, the oink). The builder's and the map's values win over these.
#include <optional>
#include <string_view>

#include "scripts/engine/entity.h"
#include "scripts/utils/value_text.h"

namespace entities {

struct BossBasics {
    std::string_view name;
    double hps;  // the starting hit points, and the cap after every damage
    double velocity;
    // Unset: the oink pushes it like any other entity.
    std::optional<bool> oinkable;
};

// Fills the basics into the parameter record before the entity is built from it.
void fillBossDefaults(utils::Value& values, const BossBasics& basics);
// Sets the boss's freeze, lock-on and oink flags from its filled parameters.
void readBossFlags(engine::Entity& boss);

}  // namespace entities
