#pragma once
// Checks a loaded tile map against its level's requirements: every required name is there once
// with its type, entity kind and filter; the layer subsets exist and start shown or hidden as
// required; numbered names run 1..N without gaps; the enemies match `targetEnemies`; and on the
// map's own walk grid the hero's start reaches (or, where required, does not reach) each target.
// Two rules hold for every map whatever its table says: it places exactly one hero, and it is
// closed (no walkable ground on its outermost ring, so nothing walks or is knocked off it).
#include <string>
#include <vector>

#include "requirements.h"
#include "scripts/map/map.h"

namespace mapcheck {

// One line per problem, each a sentence about the map; empty when the map meets every requirement.
std::vector<std::string> checkMap(map::Map& map, const Requirements& requirements);

// The walk grid as text, one collision tile a character: "#" blocked, "." open.
std::string drawWalkGrid(map::Map& map);

}  // namespace mapcheck
