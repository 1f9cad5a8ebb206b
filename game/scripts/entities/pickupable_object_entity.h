#pragma once
// Something lying on the map that chosen kinds of entity take by touching it: each entity whose
// hit box reaches its sensing circle in a tick is announced by the object's `callbackName` (with
// the entity and the object), and the object leaves the World. It may first slide on its own to
// (`targetX`, `targetY`). The World makes one of each map object of type "object.pickupable...",
// named by that type; the gem is one too.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class PickupableObjectEntity : public engine::Entity {
public:
    static constexpr double DEFAULT_BOUNCE = 0.5;
    static constexpr double DEFAULT_DENSITY = 1;
    static constexpr double DEFAULT_SENSING_RADIUS = 70;

    // std::invalid_argument "A pickupable object needs a callbackName param." without a
    // `callbackName` text, and for a property of the wrong kind.
    explicit PickupableObjectEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;

    std::string callbackName;
    std::optional<double> targetX, targetY;
    bool started = false;
};

}  // namespace entities
