#pragma once
// What the three Vido Enthusiast kinds share: their bodies (an attack circle and a sight circle
// of the kind's radii), their make-up (loot, walking, a hit box, hit points), their speed and
// filters, and their thinking (the enemy AI): each tick, unless dead, it converts once fed to
// twice its hit points, or looks for someone to attack while it is not attacking. Each kind
// adds how it attacks and reacts to damage.
#include "scripts/engine/entity.h"

namespace entities {

// The radii of a kind's two sensor circles, in pixels.
struct VidoEnthusiastReach {
    double attack = 0;
    double sight = 0;
};

class VidoEnthusiastEntity : public engine::Entity {
public:
    static constexpr double VELOCITY = 4;
    static constexpr const char* BASE_ROTATABLE = "base";

    void tick4realz(int tickNbr) override;
    void orderStarted(engine::Order& order) override;
    void orderStopped(engine::Order& order) override;
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;

protected:
    // `params` hold the kind's own defaults already; `includeProjectiles`: a sensed shot stands
    // for its shooter when it looks for a target.
    VidoEnthusiastEntity(engine::EntityParams params, VidoEnthusiastReach reach, bool includeProjectiles);

private:
    static engine::EntityParams defaults(engine::EntityParams params);

    bool includeProjectiles_;
};

}  // namespace entities
