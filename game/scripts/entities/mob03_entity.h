#pragma once
// The fork-throwing Vido Enthusiast ("mob-03"): its forks fly at 4.6.
#include "scripts/entities/common/fork_thrower_entity.h"

namespace entities {

class Mob03Entity : public ForkThrowerEntity {
public:
    static constexpr double FORK_VELOCITY = 4.6;

    explicit Mob03Entity(engine::EntityParams params);

protected:
    std::optional<double> forkVelocity() const override { return FORK_VELOCITY; }

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
