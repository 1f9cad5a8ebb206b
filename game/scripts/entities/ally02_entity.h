#pragma once
// The ancient razorback ("ally-02"): a nearly indestructible boar that the level leads with
// orders and that strikes back on its own. As soon as an enemy, or an enemy's shot, comes into
// its 96 px sight circle where it can see it, it attacks that enemy (or the shot's thrower) over
// whatever order it had; each strike hits every enemy it can see in its 96 px reach. When the
// attack is over, the order beneath it (a script's PATH or FOLLOW) goes on.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class Ally02Entity : public engine::Entity {
public:
    static constexpr double HPS = 10000;
    static constexpr double VELOCITY = 5;
    static constexpr int DAMAGE_TICKS = 1;
    static constexpr double REACH = 96;  // the radius of both its attack and its sight circles
    static constexpr double DAMAGE_BUCKS = 100;  // what one strike deals to each enemy in reach
    static constexpr const char* BASE_ROTATABLE = "base";
    // Set while its running order is an attack.
    static constexpr const char* ATTACKING = "attacking";

    explicit Ally02Entity(engine::EntityParams params);

    // Retaliation: while it is not attacking, the first thing it senses and sees decides; an enemy,
    // or the thrower of an enemy's shot, is attacked.
    void tick4realz(int tickNbr) override;
    // The strike: every enemy it can see in reach, not only the target.
    void doAttack(engine::Entity& target) override;
    void orderStarted(engine::Order& order) override;
    void orderStopped(engine::Order& order) override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void showAttacking(const engine::Order& order, bool attacking);
};

}  // namespace entities
