#pragma once
// The two solid bodies every loose or fixed prop stands on: a hit box (which shots, blasts and
// the hero's grab meet) and a walking footprint (which walls and walkers meet), of one outline.
#include "platform/physics/physics_shapes.h"
#include "scripts/map/physics_registry.h"

namespace entities {

struct PropMaterial {
    double bounce = 0.5;
    double density = 1;
};

// The hit box first, then the footprint; the footprint carries only the bounce.
std::vector<map::BodyElement> propBodies(const platform::FixtureShape& outline, const PropMaterial& material);

}  // namespace entities
