#pragma once
// The piglet ("ally-01"): a fragile pig the hero escorts or rescues. It decides nothing itself:
// the level moves it with orders and listens to its damage and death. It senses nothing, but the
// Vido Enthusiasts hunt it as they hunt the hero, and it squeals at every hurt.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class Ally01Entity : public engine::Entity {
public:
    static constexpr double HPS = 30;
    static constexpr double VELOCITY = 5;
    static constexpr int DAMAGE_TICKS = 1;
    static constexpr const char* SQUEAL = "oink!";
    static constexpr int SQUEAL_TICKS = 5;
    static constexpr const char* BASE_ROTATABLE = "base";

    explicit Ally01Entity(engine::EntityParams params);

    // Squeals whatever the damage, unless it is already saying something: a second hurt while the
    // squeal shows does not make it last longer.
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
