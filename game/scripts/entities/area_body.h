#pragma once
// What the three invisible map areas (callback areas, swarm areas, swarm triggers) share: one
// sensor over the map object's rectangle in the sensing group, whose filter is the object's
// `filter` property or the kind's own, kept active off screen and looked at on every world tick.
#include <set>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

// Fills the area's defaults into the record before the Entity base reads it: not cullable,
// ticking every world tick, and the sensing filter. std::invalid_argument for a bad `filter`.
engine::EntityParams areaDefaults(engine::EntityParams params, const std::set<std::string>& defaultFilter);

// The sensor over the rectangle from the entity's position (the object's top-left corner) to
// the map properties `width` and `height`. std::invalid_argument naming the property when either
// is missing, not a number or not above 0: an area of no size would never sense anything.
void addAreaBody(engine::Entity& area);

}  // namespace entities
