#pragma once
// The Farmer ("boss-01"), the boss of a farm level. He hunts the hero over the whole arena and
// bites him at close range. Bacon does not hurt him: he eats every bacon shot that hits him (the
// shot still counts as a hit and is spent), stands chewing for a moment, tells the level he was
// fed, and then charges the hero in a straight line without the path search. Only other damage
// lowers his hit points, and any damage, a carrot's too, stops what he was doing and costs him
// the straight charge. His bite has no source, so a shielded or charging hero takes nothing.
//
// Events: "entity.boss-01.fed" (the Farmer) at every bacon shot he eats; the damage events of
// every damageable entity.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class Boss01Entity : public engine::Entity {
public:
    static constexpr double HPS = 200;
    static constexpr double VELOCITY = 6;
    static constexpr double ATTACK_RADIUS = 40;
    static constexpr double SENSING_RADIUS = 1000;
    static constexpr double BITE_DAMAGE = 10;
    static constexpr const char* ATTACK_VELOCITY_MODIFIER_ID = "boss-attacking";
    static constexpr double ATTACK_VELOCITY_MODIFIER = 0.2;
    static constexpr int CHEWING_TICKS = 10;
    static constexpr const char* BASE_ROTATABLE = "base";
    // From a meal until his next attack starts or another damage hits him.
    static constexpr const char* GOBBLING = "gobbling";

    explicit Boss01Entity(engine::EntityParams params);

    // A bacon shot is eaten (not applied, but answered as applied); any other damage goes
    // through. Either stops him.
    std::optional<engine::DamageVerdict> beforeDamage(double damage, engine::Entity* source,
                                                      const std::optional<std::string>& bodyName) override;
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;
    void doAttack(engine::Entity& target) override;
    // Hunting: unless dead or chewing, and while he is not attacking, the hero or the hero's shot
    // sensed first sets him on the hero.
    void tick4realz(int tickNbr) override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void stop();
    void attack(engine::Entity& hero);
};

}  // namespace entities
