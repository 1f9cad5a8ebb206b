#pragma once
// The hit box: the entity's first body element of the "hitbox" group, the element that other
// entities' contacts count as a hit.
#include <cstddef>
#include <optional>

#include "scripts/engine/entity.h"

namespace engine {

// The hit box element where the entity stands at the moment of asking.
struct HitBox {
    const map::BodyElement* element = nullptr;
    double x = 0, y = 0;

    // Its radius when it is a circle.
    std::optional<double> radius() const;
};

class Hittable : public EntityMixin {
public:
    // The entity's bodies must be in place. std::logic_error "Hittable entities must have a
    // defined hitBox." when none is of the hitbox group, and when a later mixin is already there.
    static Hittable& addTo(Entity& entity);

    HitBox getHitBox() const;

    // Its place in the entity's main body elements, from 0.
    std::size_t hitboxIndex = 0;

private:
    Hittable(Entity& entity, std::size_t index) : hitboxIndex(index), entity_(entity) {}

    Entity& entity_;
};

}  // namespace engine
