// The objects a map hands the World: types, names, positions and the precedence of parameters.
#include "scripts/map/map_object.h"

#include <gtest/gtest.h>

#include "game/scripts/map/map_test_support.h"

namespace {

using platform::Json;

// Builds a whole map from a JSON document and checks the objects it hands out. A document goes
// through objectsOf, which writes it into the resource folder, builds the map from it and returns
// its objects; named then picks one of them for the checks. The map stays in the fixture, so a
// test can question it after that call, but not before.
class MapObjects : public testing::Test {
protected:
    std::vector<map::MapObject> objectsOf(const Json& doc, double tilesize = 64) {
        f.write("maps/objects.json", doc);
        params = f.params("objects.json");
        params.tilesize = tilesize;
        built = std::make_unique<map::Map>(params);
        return built->getObjects();
    }
    // Returns a reference into the vector it was given, so the caller must keep that vector in a
    // variable while it uses the object. The first match wins, and an unknown name throws.
    const map::MapObject& named(const std::vector<map::MapObject>& objects, const std::string& name) {
        for (const auto& o : objects)
            if (o.mapName == name) return o;
        throw std::runtime_error("no object " + name);
    }
    // Declared first so that it is destroyed last: params points to the physics world in here, and
    // the map has its bodies there.
    maptest::MapFolders f;
    map::MapParams params;
    std::unique_ptr<map::Map> built;
};

TEST_F(MapObjects, TypesNamesPointsAndPositions) {
    const auto objects = objectsOf(maptest::readData("review_new.json"));
    ASSERT_EQ(objects.size(), 5u);  // the crate of the tile layer, then the object layer's four
    EXPECT_EQ(named(objects, "start").type, "point");
    EXPECT_EQ(named(objects, "gem-1").type, "entity");
    const auto& gem = named(objects, "gem-1");
    EXPECT_EQ(gem.entityName, "gem");  // from its tile
    EXPECT_EQ(gem.entityParams["x"], 320 * 2 + 32);  // scale 2, moved to the tile's centre
    // A tile object is placed by its bottom left corner, so half a tile is added to x but taken
    // from y; both come to 672.
    EXPECT_EQ(gem.entityParams["y"], 352 * 2 - 32);
    EXPECT_EQ(gem.entityParams["value"], 5);
    EXPECT_EQ(gem.entityParams["layerName"], "Default");  // the layer's group
    const auto& path = named(objects, "patrol");
    ASSERT_TRUE(path.points);
    EXPECT_EQ(*path.points, (std::vector<map::MapPoint>{{800, 800}, {928, 800}, {928, 992}}));
    const auto& crate = objects.front();  // its tile layer comes first
    EXPECT_EQ(crate.entityName, "crate");
    ASSERT_TRUE(crate.tileProperties);
    EXPECT_EQ(crate.tileProperties->row, 20);
    EXPECT_EQ(crate.tileProperties->column, 10);
    // The column gives x and the row gives y: 672 and 1312, the centre of the cell.
    EXPECT_EQ(crate.entityParams["x"], 10 * 64 + 32);
    EXPECT_EQ(crate.entityParams["y"], 20 * 64 + 32);
}

TEST_F(MapObjects, ParameterPrecedence) {
    Json doc = maptest::readData("review_old.json");
    // The key holds the entity name, the parameter and a type mark: with [n] the text "7" arrives
    // as the number 7.
    doc["properties"]["mob-01.speed[n]"] = "7";
    Json& objects = doc["layers"][2]["objects"];
    objects.push_back({{"name", "tiled"}, {"x", 0}, {"y", 64}, {"gid", 8},
                       {"properties", {{"entityName", "mob-01"}, {"gem", "own"}, {"layerName", "ground"}}}});
    // Tile properties are keyed by local id, here one below the gid, so key 7 belongs to the
    // object with gid 8 added above.
    doc["tilesets"][0]["tileproperties"]["7"]["gem"] = "tile";
    doc["layers"][2]["properties"]["entityGroup"] = "layerGroup";
    doc["layers"][2]["properties"]["shared"] = "layer";
    objects[3]["properties"]["shared"] = "own";
    const auto all = objectsOf(doc);
    const auto& mob = named(all, "mob");
    const auto& tiled = named(all, "tiled");
    struct Case {
        const char* what;
        Json actual, expected;
    };
    const Case cases[] = {
        {"map-level kind beats the object's own parameter", mob.entityParams["hps"], 5},
        {"map-level kind adds parameters", mob.entityParams["speed"], 7},
        {"the object's own group leaves its properties, its layer's fills them", mob.entityParams["mapProperties"]["entityGroup"], "layerGroup"},
        {"the object's group", *mob.entityGroup, "wave1"},
        {"a layer's group reaches objects without one", tiled.entityParams["mapProperties"]["entityGroup"], "layerGroup"},
        {"an object's own property beats its layer's", mob.entityParams["mapProperties"]["shared"], "own"},
        {"a tile's property beats the tile object's", tiled.entityParams["mapProperties"]["gem"], "tile"},
        {"an object's entity name beats its tile's", *tiled.entityName, "mob-01"},
        {"an object's layer name beats its layer's group", tiled.entityParams["layerName"], "ground"},
        {"a tile object's width is scaled", named(all, "gem-1").entityParams["mapProperties"]["width"], 64},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST_F(MapObjects, ScaleFollowsTheFileTileWidth) {
    const auto objects = objectsOf(maptest::readData("review_old.json"), 128);
    // 128 / 32 = 4: the wanted tile size over the tile width in the file.
    EXPECT_EQ(built->dimensions.scale, 4);
    EXPECT_EQ(built->dimensions.terrainWidth, 64);
    EXPECT_EQ(named(objects, "start").entityParams["x"], 640);
    // Rounds down, not towards zero: with collision tiles of 64, x = -1 lies in column -1, while
    // truncation would put it in column 0, inside the map.
    EXPECT_EQ(built->mapToCollisionTileCoordinates(-1, 0), (map::CollisionTile{-1, 0}));
    EXPECT_EQ(built->collisionTileToMapCoordinates(0, 0).x, 32);
}

}  // namespace
