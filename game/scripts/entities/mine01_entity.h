#pragma once
// The sausage mine: it lies where the hero stood until a live enemy's hit box enters its 50 px
// detection circle, then blasts every enemy within 200 px that it can see with 150 damage, once,
// and ends. Only enemies set it off: the hero, his allies and Vegans never do.
#include "scripts/engine/entity.h"

namespace entities {

class Mine01Entity : public engine::Entity {
public:
    static constexpr double DAMAGE = 150;
    static constexpr double DETECT_RADIUS = 50;
    static constexpr double EFFECT_RADIUS = 200;
    static constexpr const char* DETECT = "detect";
    static constexpr const char* EFFECT = "effect";

    explicit Mine01Entity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;

    double damage = DAMAGE;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void handleExplosion();
};

}  // namespace entities
