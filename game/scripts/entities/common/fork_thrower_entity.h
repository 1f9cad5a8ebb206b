#pragma once
// The Vido Enthusiasts that throw forks ("mob-03", "mob-04"): from afar they throw at what touches
// their attack circle, one fork in the air at a time and then 10 ticks of rest, and a shot that
// feeds them gets a fork back along the line it came in on.
#include "scripts/entities/common/vido_enthusiast_entity.h"

namespace entities {

class ForkThrowerEntity : public VidoEnthusiastEntity {
public:
    static constexpr double SIGHT_RADIUS = 725;
    static constexpr double THROW_DISTANCE = 150;  // px out along the throw, where the fork starts
    static constexpr int THROW_COOLDOWN = 10;       // ticks

    void doAttack(engine::Entity& target) override;
    void fire(double angleInDegrees) override;
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;

    // The last fork thrown, while it flies.
    engine::EntityHandle pewPewEntity;

protected:
    // `params` hold the kind's name; `sightRadius` (725 unless given) and `attackRange` (the
    // sight radius unless given) size the two circles.
    explicit ForkThrowerEntity(engine::EntityParams params);

    // The degrees the throw strays from its aim.
    virtual double scatter() { return 0; }
    // The fork's own speed when the kind sets one.
    virtual std::optional<double> forkVelocity() const { return std::nullopt; }

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
