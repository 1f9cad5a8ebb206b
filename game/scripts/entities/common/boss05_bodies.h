#pragma once
// Duzivaz's bodies: its reach (the attack circle and the two sensing circles, the inner one the
// stomp's), the solid sled, the body above it that takes damage only while it is stunned, a hit
// box for each launcher, and the heavy footprint it walks on. Pixels from its centre, y down.
#include <vector>

#include "scripts/map/physics_registry.h"

namespace entities {

// In this order: the attack range, the sensing radius, the stomp range, the sled (the first hit
// box, so the one `Hittable` gives), the body "main", the launchers in table order under their
// names, the walking footprint.
std::vector<map::BodyElement> boss05Bodies();

}  // namespace entities
