#pragma once
// The melee Vido Enthusiast ("mob-01"): it thinks every tick, senses shots too (the hero's bacon
// gives the hero away), and bites what touches its 40 px attack circle, eating itself fatter
// with every bite while it still can.
#include "scripts/entities/common/vido_enthusiast_entity.h"

namespace entities {

class Mob01Entity : public VidoEnthusiastEntity {
public:
    static constexpr double ATTACK_RADIUS = 40;
    static constexpr double SIGHT_RADIUS = 400;
    static constexpr double DAMAGE_BUCKS = 1;             // a bite
    static constexpr double FATNESS_ON_DAMAGED = 4;       // what a bite costs the biter
    static constexpr double MAX_FATNESS_FROM_DAMAGE = 50;  // it eats itself fatter only at these hit points or more

    // `sightRadius` (400 unless given) sizes its sight circle.
    explicit Mob01Entity(engine::EntityParams params);

    void doAttack(engine::Entity& target) override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
