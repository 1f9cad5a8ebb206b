#pragma once
// A fixed burning obstacle (a fire pit): every hero and enemy touching its box takes 25 damage
// and is knocked away from it, and a walker is left to roll until it comes to rest; then the
// fire rests for 10 ticks, so one that stays against it is hurt again 1.2 s later. It cannot be
// hurt itself.
#include "scripts/engine/entity.h"

namespace entities {

class HurtfulObject01Entity : public engine::Entity {
public:
    static constexpr double DAMAGE_BUCKS = 25;
    static constexpr double KNOCKBACK_VELOCITY = 30;
    static constexpr int COOLDOWN = 10;  // ticks
    static constexpr double HALF_WIDTH = 85, HALF_HEIGHT = 60;

    // std::invalid_argument naming a property of the wrong kind.
    explicit HurtfulObject01Entity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
};

}  // namespace entities
