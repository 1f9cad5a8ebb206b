#pragma once
// An invisible rectangle of the map that releases the swarm it is named for at the first entity
// it senses (the hero unless its `filter` says otherwise; a sensed shot stands for its shooter),
// every member receiving a relentless attack on it, one member each `interval` ms. Used once and
// removed unless `singleUse` is false, when it releases the swarm again at each new arrival.
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class SwarmTriggerEntity : public engine::Entity {
public:
    static constexpr double DEFAULT_INTERVAL = 75;  // ms

    // std::invalid_argument "A swarm trigger needs a swarmName param." without a swarm name,
    // and for a property of the wrong kind.
    explicit SwarmTriggerEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;

    std::string swarmName;
    bool singleUse = true;
    double interval = DEFAULT_INTERVAL;
    bool triggered = false;
};

}  // namespace entities
