#pragma once
// The hero, Hogsworth ("player-01"). He has no thinking of his own: the level's input, movement,
// the charge and the grabber move and turn him, and the projectile launcher fires for him. What
// he is: his bodies (two hit boxes, the two shield circles that meet other walkers and fliers,
// his 600 px sensing circle, his walking footprint), his turning parts (the body's direction,
// the charge cone, the grab cone's part and the turret with the oink's force cone and the aim
// cone), the shield mushroom's shield, and the rule by which blows glance off him while he
// charges or is shielded.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class Player01Entity : public engine::Entity {
public:
    static constexpr double VELOCITY = 5;
    static constexpr int SHIELD_TICKS = 100;
    // His state flags besides the ones every entity has.
    static constexpr const char* SHIELDED = "shielded";
    static constexpr const char* CHARGING = "charging";
    static constexpr const char* AIMING = "aiming";       // the aim stick or pointer is held
    static constexpr const char* FIRED_FORCE = "firedForce";  // the oink's cone shows
    static constexpr const char* SHIELD_BODY = "shield";
    // The rotatables.
    static constexpr const char* BASE = "base";
    static constexpr const char* CHARGE_CONE = "chargeCone";
    static constexpr const char* GRABBER = "grabber";
    static constexpr const char* TURRET = "turret";

    explicit Player01Entity(engine::EntityParams params);

    // Shielded for 100 of the World's ticks from now; again while shielded only moves the end.
    void activateShield();
    // Lets a blow through when it comes from a car, when he is neither charging nor shielded, or,
    // while shielded, when the attacker ignores shields; refuses it otherwise.
    std::optional<engine::DamageVerdict> beforeDamage(double damage, engine::Entity* source,
                                                      const std::optional<std::string>& bodyName) override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
