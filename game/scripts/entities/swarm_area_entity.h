#pragma once
// An invisible rectangle of the map that, in the first ticks of the level, gathers the entities
// it senses (enemies unless its `filter` says otherwise) into the swarm it is named for, hiding
// all but every `hideMod`-th of them until a swarm trigger or a level script releases the swarm.
// It leaves the World `lifetime` ticks after its first tick (never, for a lifetime of 0 or less).
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class SwarmAreaEntity : public engine::Entity {
public:
    static constexpr int DEFAULT_HIDE_MOD = 4;
    static constexpr int DEFAULT_LIFETIME = 1;  // ticks

    // std::invalid_argument "A swarm area needs a swarmName param." without a swarm name (the
    // map object's type "swarm" without its second part gives an empty one), and for a property
    // of the wrong kind.
    explicit SwarmAreaEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;

    std::string swarmName;
    int hideMod = DEFAULT_HIDE_MOD;
    int lifetime = DEFAULT_LIFETIME;
    std::optional<int> firstTick;
};

}  // namespace entities
