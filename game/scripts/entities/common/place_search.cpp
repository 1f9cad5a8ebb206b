/*
 * Tests a spot against the map's margins and terrain, and finds one on a circle by putting
 * randomly drawn points through that same test.
 */
#include "scripts/entities/common/place_search.h"

#include "scripts/engine/world.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/random.h"

namespace entities {

namespace World = engine::World;

bool isValidLocation(engine::Entity& entity, double x, double y, const MapMargins& margins) {
    const map::Map* tileMap = World::getMap();
    if (!tileMap) return false;
    const map::MapDimensions& size = tileMap->dimensions;
    // On a map 1000 wide with a right margin of 50, x = 950 still passes and 951 fails.
    if (x < margins.left || x > size.width - margins.right) return false;
    if (y < margins.top || y > size.height - margins.bottom) return false;
    return World::canPlace(entity, x, y);
}

std::optional<map::MapPoint> randomPlaceAtDistance(engine::Entity& entity, double fromX, double fromY, double distance,
                                                   const MapMargins& margins) {
    for (int draw = 0; draw < MAX_PLACE_DRAWS; ++draw) {
        // Draws are independent, so a bearing can come up twice: running out of draws does not
        // prove that the whole circle is blocked.
        const double bearing = static_cast<double>(utils::sharedRandom().between(0, 360));
        const utils::Geometry::Point point = utils::Geometry::coordinatesOnCircle(fromX, fromY, distance, bearing);
        if (isValidLocation(entity, point.x, point.y, margins)) return map::MapPoint{point.x, point.y};
    }
    return std::nullopt;
}

}  // namespace entities
