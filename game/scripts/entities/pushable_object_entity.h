#pragma once
// A loose physical object of the map (a crate, a barrel): pushed by whatever walks into it and
// grabbed by the hero's grabber. With the map property `unflyable` it is also a barrier that
// shots and thrown things bounce off; with `destructable` it has hit points (`hps`, else 100)
// and can be shot to pieces, vanishing at once. Without `destructable` it cannot be hurt.
#include "scripts/engine/entity.h"

namespace entities {

class PushableObjectEntity : public engine::Entity {
public:
    static constexpr double DEFAULT_BOUNCE = 0.5;
    static constexpr double DEFAULT_DENSITY = 1.25;
    static constexpr double DEFAULT_FLYING_BOUNCE = 1.1;

    // std::invalid_argument naming a property of the wrong kind.
    explicit PushableObjectEntity(engine::EntityParams params);

    bool destructable = false;
    bool unflyable = false;
};

}  // namespace entities
