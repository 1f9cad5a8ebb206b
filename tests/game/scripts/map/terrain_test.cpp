// Terrain: collision blocks merged from the layers' cells, the walk and fly counters built from
// them, and how subsets, destroyed tiles and manual collisions change both.
#include "scripts/map/collision_blocks.h"

#include <gtest/gtest.h>

#include <array>

#include "game/scripts/map/map_test_support.h"
#include "scripts/globals.h"

namespace {

using namespace map;
using platform::Json;

// Local tile ids of the terrain tileset (gid = id + 1).
enum : std::uint32_t { PLAIN = 1, WALL, FREE, CORNER, CRATE, WALK_ONLY, SPLIT_CRATE };

// Builds small maps of 10 by 10 tiles from layer lists and checks their terrain in two forms:
// collision blocks with physics bodies, and counters per collision tile for path finding, where 0
// means open. Each map tile covers two by two collision tiles, so tile index 52, row 5 and column
// 2, takes rows 10-11 and columns 4-5. The tests then show and hide subsets, destroy tiles or add
// manual collisions, and check that counters, bodies and willCollide still agree. Blocks and cells
// are addressed by row and column, counters and willCollide by column and row.
Json terrainTileset() {
    // The keys under "tiles" are local ids, and the four numbers are the terrains of the top left,
    // top right, bottom left and bottom right quarter, -1 for none. Tile 3 is thus a wall in its
    // top left quarter alone, and tile 6 a wall everywhere but there. The picture holds 4 by 2
    // tiles with gaps of 2: 4 * 34 - 2 = 134 and 2 * 34 - 2 = 66.
    return Json::parse(R"({"firstgid":1,"name":"terrain","image":"review_tiles.png","imagewidth":134,"imageheight":66,
      "tilewidth":32,"tileheight":32,"spacing":2,
      "terrains":[{"name":"wall","tile":-1,"properties":{"canWalk":"false","canFly":"false"}},
                  {"name":"open","tile":-1,"properties":{"canWalk":"true"}},
                  {"name":"low","tile":-1,"properties":{"canWalk":"false"}}],
      "tiles":{"1":{"terrain":[0,0,0,0]},"2":{"terrain":[1,1,1,1]},"3":{"terrain":[0,-1,-1,-1]},
               "4":{"terrain":[0,0,0,0]},"5":{"terrain":[2,2,2,2]},"6":{"terrain":[-1,0,0,0]}},
      "tileproperties":{"4":{"destructable":"true","entityName":"crate"},"6":{"destructable":"true"}}})");
}

struct LayerSpec {
    std::string name;
    std::vector<std::pair<int, std::uint32_t>> cells;  // index row * 10 + column, gid
    // "subset" puts the layer into a named subset that can be shown and hidden; "visible" says how
    // that subset starts.
    Json properties = Json::object();
};

class Terrain : public testing::Test {
protected:
    // Writes the same file each time and replaces the fixture's map, so a reference from an
    // earlier call is dead after the next one.
    Map& build(const std::vector<LayerSpec>& layers) {
        Json doc{{"width", 10}, {"height", 10}, {"tilewidth", 32}, {"tileheight", 32}, {"tilesets", {terrainTileset()}},
                 {"layers", Json::array()}};
        for (const LayerSpec& l : layers) {
            Json data = Json::array();
            for (int i = 0; i < 100; ++i) data.push_back(0);
            // A cell that is not listed keeps gid 0, which is an empty tile.
            for (auto [index, gid] : l.cells) data[static_cast<std::size_t>(index)] = gid;
            doc["layers"].push_back({{"name", l.name}, {"width", 10}, {"height", 10}, {"data", data}, {"properties", l.properties}});
        }
        f.write("maps/terrain.json", doc);
        params = f.params("terrain.json");
        built = std::make_unique<Map>(params);
        return *built;
    }
    // The collision tiles whose counter is not 0.
    std::set<std::pair<int, int>> blocked(const leapwise::WalkabilityMap& counters) {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < counters.height(); ++y)
            for (int x = 0; x < counters.width(); ++x)
                if (counters.get(x, y) != 0) out.insert({y, x});
        return out;
    }
    maptest::MapFolders f;
    MapParams params;
    std::unique_ptr<Map> built;
};

TEST(CollisionBlocks, MergeLayouts) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        // Row and column of the last cell of the rectangle, both inclusive: {2, 0} is three rows
        // of one column.
        RectangleEnd fromOrigin;
    };
    const Case cases[] = {
        {"the longer down run wins", {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, {2, 0}},
        {"a square: the tie keeps the right run and deepens it", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {1, 1}},
        {"equal runs: the right run stays one row", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, {0, 2}},
    };
    const auto filters = std::make_shared<const utils::Value>(utils::Value::object());
    for (const Case& c : cases) {
        // Larger than any of the layouts, so that a run ends at an empty cell and not at the edge
        // of the map.
        CollisionMap cells(6, 6);
        for (auto [r, col] : c.cells) cells.make(r, col) = TerrainCell{filters, "false"};
        EXPECT_EQ(getMaxRectangle(cells, 0, 0), c.fromOrigin) << c.what;
    }
    // Two neighbouring cells with the same value but different filters: the rectangle has to end
    // at the first cell, since one block can carry one set of filters.
    CollisionMap mixed(4, 4);
    mixed.make(0, 0) = TerrainCell{filters, "false"};
    mixed.make(0, 1) = TerrainCell{std::make_shared<const utils::Value>(utils::Value{{"canFloat", "x"}}), "false"};
    EXPECT_EQ(getMaxRectangle(mixed, 0, 0), (RectangleEnd{0, 0})) << "different filters never merge";
}

TEST_F(Terrain, BlocksCoverTheFalseCellsOnceEach) {
    // Walls at tiles (0,0), (1,0), (2,0) and (0,1): cells rows 0-5 of columns 0-1 and rows 0-1 of columns 2-3.
    Map& m = build({{"default", {{0, WALL}, {10, WALL}, {20, WALL}, {1, WALL}}}});
    const LayerSet& set = *m.layerSets.at("default");
    // The wall forbids walking and flying, and each of the two groups gets its own blocks. The run
    // down of 6 beats the run right of 4 and is widened to columns 0-1; the rest, rows 0-1 of
    // columns 2-3, is the second block.
    ASSERT_EQ(set.collisionObjects.size(), 4u);  // two groups, two blocks each
    const auto& first = *set.collisionObjects[0];
    EXPECT_EQ((std::array{first.row, first.column, first.rows, first.columns}), (std::array{0, 0, 6, 2}));
    // Collision tiles are 32 wide: 2 * 32 = 64 and 6 * 32 = 192.
    EXPECT_EQ(first.rectangle->getWidth(), 64);
    EXPECT_EQ(first.rectangle->getHeight(), 192);
    EXPECT_FALSE(bodyInfo(first.body)->sprite);
    // Group names are kept in lower case; the tileset writes "canFly".
    EXPECT_EQ(bodyInfo(first.body)->collisionGroup, "canfly");
}

TEST_F(Terrain, ALaterTrueFreesOnlyItsOwnRecord) {
    Map& m = build({{"default", {{0, WALL}, {55, WALL}}},
                    {"over", {{0, FREE}}},
                    {"gate", {{55, FREE}}, {{"subset", "Gate"}, {"visible", "true"}}}});
    auto& walk = m.getPathfindingMap();
    EXPECT_EQ(walk.get(0, 0), 0);               // freed by the later layer of its own set
    // Index 55 is row 5, column 5, which starts at collision tile (10, 10).
    EXPECT_NE(walk.get(10, 10), 0);             // a subset's "true" frees nothing of its set
    EXPECT_TRUE(*m.willCollide({{10, 10}}));
    EXPECT_FALSE(*m.willCollide({{0, 0}}));
}

TEST_F(Terrain, OneOccupiedTileBlocksItsNeighbourhoodAndTwoRowsNorth) {
    // A corner tile flipped horizontally: only its top-right quadrant, collision tile (10, 5).
    Map& m = build({{"default", {{52, CORNER + FLIP_H_FLAG}}}});
    // Ten tiles in all: the three by three square around (10, 5), and the one two rows above it.
    std::set<std::pair<int, int>> expected{{8, 5}};
    for (int r = 9; r <= 11; ++r)
        for (int c = 4; c <= 6; ++c) expected.insert({r, c});
    EXPECT_EQ(blocked(m.getPathfindingMap()), expected);
    EXPECT_EQ(m.getPathfindingMap().get(5, 10), 1);
}

TEST_F(Terrain, SubsetsAddAndTakeTheirTerrain) {
    Map& m = build({{"default", {{33, WALL}}},
                    {"barrier", {{33, WALL}, {38, WALK_ONLY}}, {{"subset", "hiddenPathBarrier"}, {"visible", "false"}}}});
    auto& walk = m.getPathfindingMap();
    // Subsets are found by their name in lower case, whatever the case in the file or in the call.
    LayerSubset& barrier = *m.layerSets.at("default")->subsets.at("hiddenpathbarrier");
    EXPECT_FALSE(barrier.displayLayouts[0]->isVisible());
    for (const auto& block : barrier.collisionObjects) EXPECT_FALSE(block->body.isActive());
    // The wall of the default layer counts; the same wall in the hidden subset does not yet.
    EXPECT_EQ(walk.get(6, 6), 1);
    // Index 38 is row 3, column 8, which starts at collision tile (16, 6); its tile is closed in
    // the hidden subset alone.
    EXPECT_EQ(walk.get(16, 6), 0);
    m.showLayerSubset("hiddenPathBarrier");
    EXPECT_EQ(walk.get(6, 6), 2);
    EXPECT_EQ(walk.get(16, 6), 1);
    for (const auto& block : barrier.collisionObjects) EXPECT_TRUE(block->body.isActive());
    m.showLayerSubset("HIDDENPATHBARRIER");  // already shown: nothing counted twice
    EXPECT_EQ(walk.get(6, 6), 2);
    m.hideLayerSubset("hiddenPathBarrier");
    // Hiding takes away just what showing had added, so the default layer's wall still closes this
    // tile. A plain blocked flag could not tell the two apart.
    EXPECT_EQ(walk.get(6, 6), 1);
    EXPECT_EQ(walk.get(16, 6), 0);
    // A group for which the terrain has no cells gives no answer at all, which is not the same as
    // false; check for a value before reading it.
    EXPECT_FALSE(m.willCollide({{16, 6}}, {.collisionGroup = "canSwim"}).has_value());
}

TEST_F(Terrain, WillCollideDrawsWhatItWasAskedForAWhile) {
    platform::Timers timers;
    Map& m = build({{"default", {{22, WALL}}}});  // collision tiles 4-5
    params.timers = &timers;
    const std::size_t before = m.getMapLayout()->nbrOfChildren();
    // One blocked tile is enough for true: (4, 4) is wall and (0, 0) is open. Both are drawn, the
    // open one too.
    EXPECT_TRUE(*m.willCollide({{4, 4}, {0, 0}}, {.debug = true}));
    // Without the path finding option the terrain cells themselves are asked, and row 3 is just
    // above the wall.
    EXPECT_FALSE(*m.willCollide({{4, 3}}));
    // With it the counters are asked, which reach two rows further north than the wall's top row
    // 4; row 1 is open again.
    EXPECT_TRUE(*m.willCollide({{4, 2}}, {.pathfinding = true}));  // two rows north of the wall
    EXPECT_FALSE(*m.willCollide({{4, 1}}, {.pathfinding = true}));
    ASSERT_EQ(m.getMapLayout()->nbrOfChildren(), before + 2);
    // The drawings are still there after the update with 1999 and gone after the one with 2001, so
    // they are taken off by the timers and not by the next question.
    timers.update(1999);
    EXPECT_EQ(m.getMapLayout()->nbrOfChildren(), before + 2);
    timers.update(2001);
    EXPECT_EQ(m.getMapLayout()->nbrOfChildren(), before);
    built.reset();  // the timers must outlive the map
}

TEST_F(Terrain, ADestructableBlockStaysOnItsOwnTileAndIsFreedForGood) {
    // The crate's top-left corner has no terrain: the scan meets its top-right cell first.
    Map& m = build({{"default", {{44, SPLIT_CRATE}}}});
    const LayerSet& set = *m.layerSets.at("default");
    ASSERT_EQ(set.collisionObjects.size(), 2u);
    for (const auto& block : set.collisionObjects) {
        // Three of the four quarters are wall, yet the block takes the whole tile, rows and
        // columns 8-9. Starting it at the first cell found, column 9, would carry it over into the
        // next tile.
        EXPECT_EQ((std::array{block->row, block->column, block->rows, block->columns}), (std::array{8, 8, 2, 2}));
        EXPECT_EQ(block->rectangle->getLeft(), 8 * 32);
    }
    auto& walk = m.getPathfindingMap();
    auto& fly = m.getPathfindingMap({.collisionGroup = "canFly"});
    // Destroying the crate has to take back all three counts; one left over would keep the tile
    // closed for good.
    EXPECT_EQ(walk.get(8, 8), 3);
    EXPECT_EQ(walk.get(10, 8), 1);  // the neighbour's cell is only next to the block, not under it
    auto objects = m.getObjects();
    ASSERT_EQ(objects.size(), 1u);
    // Made before the crate goes, to show that opening tiles throws the cache away: its jumps were
    // worked out with the crate in place.
    walk.createJumpPointCache();
    m.destroyTile(*objects[0].tileProperties);
    EXPECT_TRUE(blocked(walk).empty());
    EXPECT_TRUE(blocked(fly).empty());
    EXPECT_FALSE(walk.hasJumpPointCache());
    for (const auto& block : set.collisionObjects) EXPECT_FALSE(block->body);
    // The second call must find the tile already gone, or the counters would be lowered again.
    m.destroyTile(*objects[0].tileProperties);  // twice changes nothing
    EXPECT_TRUE(blocked(walk).empty());
}

TEST_F(Terrain, ATileDestroyedInAHiddenSubsetIsNeverCounted) {
    Map& m = build({{"default", {{0, PLAIN}}}, {"crates", {{44, CRATE}}, {{"subset", "crates"}, {"visible", "false"}}}});
    auto& walk = m.getPathfindingMap();
    EXPECT_TRUE(blocked(walk).empty());
    // The hidden subset has added nothing to the counters, so there is nothing to take back.
    m.destroyTile(*m.getObjects().at(0).tileProperties);
    EXPECT_TRUE(blocked(walk).empty());  // not taken below 0
    // Showing the subset adds its terrain, and this must leave out the tile that was destroyed in
    // the meantime.
    m.showLayerSubset("crates");
    EXPECT_TRUE(blocked(walk).empty());  // and not counted again
}

TEST_F(Terrain, ManualCollisionsAreCountedPerRectangle) {
    Map& m = build({{"default", {{99, WALL}}}});
    auto& walk = m.getPathfindingMap();
    // Both edges count: 64 / 32 = 2 and 128 / 32 = 4, so this closes columns and rows 2 to 4.
    const CollisionConfig first{.left = 64, .top = 64, .width = 64, .height = 64};
    // Columns 128 / 32 = 4 to 192 / 32 = 6. Column 4 belongs to both rectangles and may open only
    // when both are gone.
    const CollisionConfig second{.left = 128, .top = 64, .width = 64, .height = 64};  // shares column 4
    m.addManualCollision(first);
    EXPECT_TRUE(*m.willCollide({{2, 2}, {4, 4}}));
    EXPECT_FALSE(*m.willCollide({{5, 2}}));
    m.addManualCollision(second);
    m.removeManualCollision(second);
    EXPECT_TRUE(*m.willCollide({{4, 2}}));  // still closed by the first
    EXPECT_NE(walk.get(4, 2), 0);
    m.removeManualCollision(first);
    EXPECT_FALSE(*m.willCollide({{2, 2}, {4, 4}}));
    // The rectangles reached columns 2-6 and rows 2-4; the square of 8 takes these in with a
    // margin, so a count left at their border would show too.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(walk.get(x, y), 0) << x << ", " << y;
    m.removeManualCollision(first);  // never added now: ignored
    EXPECT_EQ(walk.get(3, 3), 0);

    // Lies inside collision tile (18, 18), which is part of the wall of tile 99. Removing the
    // manual collision must not clear the terrain record of the same cell.
    const CollisionConfig overWall{.left = 9 * 64, .top = 9 * 64, .width = 10, .height = 10};
    m.addManualCollision(overWall);
    m.removeManualCollision(overWall);
    EXPECT_TRUE(*m.willCollide({{18, 18}}));  // the terrain stays
    // The height is left out: an incomplete rectangle is refused instead of being taken as empty.
    EXPECT_THROW(m.addManualCollision({.left = 0, .top = 0, .width = 10}), std::invalid_argument);
}

// With the movement footprint shown, an added collision draws its own rectangle, once, in the
// first cell it marks; it is no body, and it goes when that cell is freed.
TEST_F(Terrain, AManualCollisionIsDrawnOnlyWithTheMovementFootprintShown) {
    struct Case {
        const char* name;
        bool enabled, footprint, drawn;
    };
    const Case cases[] = {
        {"both flags", true, true, true},
        {"footprint without the master switch", false, true, false},
        {"master switch alone", true, false, false},
        {"neither", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These flags are global to the program, so each case sets both before it builds its map,
        // and the end of the test puts the defaults back.
        Globals::debug().enabled = c.enabled;
        Globals::debug().movementFootprint = c.footprint;
        Map& m = build({{"default", {{99, WALL}}}});
        // Taken after the build, as each new map brings its own children and bodies.
        const std::size_t children = m.getMapLayout()->nbrOfChildren(), bodies = f.world.bodyCount();
        // Spans columns 70 / 32 = 2 to 120 / 32 = 3 and rows 40 / 32 = 1 to 70 / 32 = 2: four
        // cells in each group.
        const CollisionConfig door{.left = 70, .top = 40, .width = 50, .height = 30};  // walls and flyers
        m.addManualCollision(door);
        EXPECT_EQ(m.getMapLayout()->nbrOfChildren(), children + (c.drawn ? 1 : 0));
        EXPECT_EQ(f.world.bodyCount(), bodies);
        const CollisionMap& walk = m.layerSets.at("default")->collisionMaps.at("canwalk");
        const CollisionMap& fly = m.layerSets.at("default")->collisionMaps.at("canfly");
        // Counts over both groups: one of the eight marked cells holds the drawing. Without the
        // flags the count is 0 although the cells are closed, so this is no test for whether a
        // collision is there.
        int drawnCells = 0;
        for (int row = 0; row < walk.rows(); ++row)
            for (int column = 0; column < walk.columns(); ++column)
                for (const CollisionMap* cells : {&walk, &fly})
                    if (const CellContent* cell = cells->at(row, column); cell && isManualCollision(*cell)) ++drawnCells;
        EXPECT_EQ(drawnCells, c.drawn ? 1 : 0);
        if (c.drawn) {
            // Collision tiles of 32: the rectangle starts in column 2, row 1, where it is drawn.
            const auto& rectangle = std::get<ManualMark>(*walk.at(1, 2)).rectangle;
            ASSERT_TRUE(rectangle);
            // The drawing keeps the exact rectangle that was asked for, not the collision tiles it
            // closes.
            EXPECT_EQ((std::array{rectangle->getLeft(), rectangle->getTop(), rectangle->getWidth(), rectangle->getHeight()}),
                      (std::array{70.0, 40.0, 50.0, 30.0}));
            const auto* fill = std::get_if<platform::Color>(&rectangle->display.primaryObject->fill());
            ASSERT_NE(fill, nullptr);
            EXPECT_EQ((std::array{fill->r, fill->g, fill->b}), (std::array{0.0, 0.0, 1.0}));
            EXPECT_NEAR(fill->a, 50.0 / 255, 1e-6);
            EXPECT_EQ(rectangle->display.primaryObject->strokeWidth(), 1);
        }
        // Opposite corners of the closed cells. They are closed in all four cases: the flags
        // change the drawing, not the collision.
        EXPECT_TRUE(*m.willCollide({{2, 1}, {3, 2}}));
        m.removeManualCollision(door);
        EXPECT_EQ(m.getMapLayout()->nbrOfChildren(), children);
        EXPECT_FALSE(*m.willCollide({{2, 1}, {3, 2}}));
    }
    Globals::debug() = {};
}

TEST_F(Terrain, TheJumpCacheGoesOnlyWhenACellFlips) {
    Map& m = build({{"default", {{22, WALL}}}});  // collision tiles 4-5 blocked, counted from row 2 to 6
    auto& walk = m.getPathfindingMap();
    walk.createJumpPointCache();
    // Lies inside collision tile (4, 3), just above the wall, which the wall's neighbourhood has
    // already closed.
    const CollisionConfig beside{.left = 4 * 32, .top = 3 * 32, .width = 10, .height = 10};
    m.addManualCollision(beside);  // every counter it touches goes from 1 to 2
    EXPECT_EQ(walk.get(4, 3), 2);
    // The cache depends on which tiles are open, not on how often they are closed. Going from 1 to
    // 2 and back opens and closes nothing, so the costly cache can stay.
    EXPECT_TRUE(walk.hasJumpPointCache());
    m.removeManualCollision(beside);
    EXPECT_TRUE(walk.hasJumpPointCache());
    // Collision tile (15, 15) is far from the wall and was open, so here a tile does change from
    // open to closed.
    m.addManualCollision({.left = 15 * 32, .top = 15 * 32, .width = 10, .height = 10});  // 0 to 1
    EXPECT_FALSE(walk.hasJumpPointCache());
}

}  // namespace
