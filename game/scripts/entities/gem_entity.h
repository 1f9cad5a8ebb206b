#pragma once
// A gem dropped as loot: a pickupable object worth 1, 5, 10, 100 or 1000 gems, tinted by its
// value, that slides to `targetX` beside the body that dropped it and waits there until a hero's
// hit box reaches its sensing circle, announcing itself with "pickupLoot" (the hero, the gem).
// It has no hit box, so shots and other sensors never see it, and no time limit.
#include "scripts/engine/rgb.h"
#include "scripts/entities/pickupable_object_entity.h"

namespace entities {

class GemEntity : public PickupableObjectEntity {
public:
    static constexpr const char* PICKUP_EVENT = "pickupLoot";

    // std::invalid_argument "Gem objects must have a value" without a numeric `value`, and
    // "Invalid gem value" for a value that has no gem colour.
    explicit GemEntity(engine::EntityParams params);

    double value = 0;
    engine::Rgb rgb;
};

}  // namespace entities
