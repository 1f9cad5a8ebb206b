#pragma once
// The one path planner that every self-propelled entity shares: a grid over the World's map walk
// grid (the "canWalk" counters of the "default" layer set) and a jump point pathfinder on it, so
// the pathfinder's jump cache serves every entity. The grid reads the counters live, so doors,
// destroyed tiles and shown or hidden subsets reach later searches without a rebuild; a new map
// gets a new planner.
#include "scripts/map/map.h"
#include "scripts/utils/leapwise/pathfinder.h"

namespace engine::PathPlanner {

// The pathfinder for the map, built again whenever the map is not the one it was built for.
leapwise::LeapwisePathfinder& forMap(map::Map& tileMap);

}  // namespace engine::PathPlanner
