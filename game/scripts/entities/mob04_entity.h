#pragma once
// The heavier fork thrower ("mob-04"): its throws stray by up to 12 degrees either way and fly at
// the fork's own, higher speed; it drops the most gems.
#include "scripts/entities/common/fork_thrower_entity.h"

namespace entities {

class Mob04Entity : public ForkThrowerEntity {
public:
    static constexpr int SCATTER = 12;  // whole degrees, either way

    explicit Mob04Entity(engine::EntityParams params);

protected:
    double scatter() override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
