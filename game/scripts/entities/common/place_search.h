#pragma once
// Where a boss that runs about the map may go: inside the map less the margins the boss keeps
// along each edge, on a spot free of terrain. And a random spot at a given distance from a point,
// drawn at whole-degree bearings until one is such a place, at most MAX_PLACE_DRAWS times: a map
// without one (too small, or the point hemmed in by walls) costs a bounded search, and the caller
// stays where it is.
#include <optional>

#include "scripts/engine/entity.h"
#include "scripts/map/map_data.h"

namespace entities {

// Pixels kept clear along each edge of the map.
struct MapMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline constexpr int MAX_PLACE_DRAWS = 360;

// Within the margins, edges included, and `World::canPlace` for the entity there. False without a
// running World's map.
bool isValidLocation(engine::Entity& entity, double x, double y, const MapMargins& margins);

// A valid location `distance` px from (fromX, fromY), at a bearing drawn from the shared random
// generator; none once MAX_PLACE_DRAWS draws have all missed.
std::optional<map::MapPoint> randomPlaceAtDistance(engine::Entity& entity, double fromX, double fromY, double distance,
                                                   const MapMargins& margins);

}  // namespace entities
