// Where the running bosses may go: the map less each boss's margins, edges included, off the
// terrain; and the bounded draw of such a spot at a distance.
#include "scripts/entities/common/place_search.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "game/scripts/entities/runners_test_support.h"
#include "scripts/utils/geometry.h"

namespace {

using runnertest::BossRun;
using entities::Boss03Entity;
using entities::MapMargins;
using entities::MiniBoss01Entity;

// The review map's top-left 24 x 16 tiles: 1536 x 1024 px, walled along its top and left edges,
// with the characters' wall column from x 1280 to 1344 between y 128 and 768.
TEST(PlaceSearch, AValidLocationLiesWithinTheBosssMarginsEdgesIncludedAndOffTheTerrain) {
    BossRun run(runnertest::MapTiles{24, 16}, true);
    run.init();
    engine::Entity& boss = run.grimtrotter(700, 600, {{"mapProperties", {{"unmotivated", true}}}});
    const MapMargins doubles = MiniBoss01Entity::MARGINS, wolfs = Boss03Entity::MARGINS;
    const struct Case {
        const char* what;
        MapMargins margins;
        double x, y;
        bool valid;
    } cases[] = {{"the double's top edge", doubles, 600, 448, true},   {"above it", doubles, 600, 447.5, false},
                 {"the double's right edge", doubles, 1472, 600, true}, {"right of it", doubles, 1472.5, 600, false},
                 {"the double's bottom edge", doubles, 600, 960, true}, {"below it", doubles, 600, 960.5, false},
                 {"the wolf's left edge", wolfs, 128, 700, true},       {"left of it", wolfs, 127.5, 700, false},
                 {"the wolf's top edge", wolfs, 600, 576, true},        {"above it", wolfs, 600, 575.5, false},
                 {"the wolf's right edge", wolfs, 1408, 700, true},     {"right of it", wolfs, 1408.5, 700, false},
                 {"the wolf's bottom edge", wolfs, 600, 896, true},     {"below it", wolfs, 600, 896.5, false},
                 {"in the wall", doubles, 1312, 600, false},           {"beside the wall", doubles, 1400, 600, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(entities::isValidLocation(boss, c.x, c.y, c.margins), c.valid);
    }
}

// Each spot lies at the distance, at a whole-degree bearing, in the valid area; the bearings
// vary from draw to draw.
TEST(PlaceSearch, ARandomPlaceLiesAtTheDistanceAtAWholeDegreeBearing) {
    BossRun run;
    run.init(3);
    engine::Entity& boss = run.grimtrotter(1536, 1500, {{"mapProperties", {{"unmotivated", true}}}});
    std::set<double> bearings;
    for (int i = 0; i < 40; ++i) {
        const std::optional<map::MapPoint> place = entities::randomPlaceAtDistance(boss, 1536, 1300, 640, MiniBoss01Entity::MARGINS);
        ASSERT_TRUE(place);
        EXPECT_NEAR(utils::Geometry::distance(place->x, place->y, 1536, 1300), 640, 1e-6);
        EXPECT_TRUE(entities::isValidLocation(boss, place->x, place->y, MiniBoss01Entity::MARGINS));
        const double bearing = utils::Geometry::degreesBetweenCoordinates(1536, 1300, place->x, place->y);
        EXPECT_NEAR(bearing, std::round(bearing), 1e-6);
        bearings.insert(std::round(bearing));
    }
    EXPECT_GT(bearings.size(), 20u);
}

}  // namespace
