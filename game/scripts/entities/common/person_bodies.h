#pragma once
// The bodies of the people on the map (Vido Enthusiasts and Vegans): a sensor circle of the
// attack reach, a sensor circle of the sight, a tall sensor hit box with a small solid one at its
// heart, and the walking footprint round the feet. Pixels from the centre, y downward.
#include <vector>

#include "scripts/map/physics_registry.h"

namespace entities {

// In this order: attack range, sensing radius, the two hit boxes, the walking footprint.
std::vector<map::BodyElement> personBodies(double attackRadius, double sightRadius);

}  // namespace entities
