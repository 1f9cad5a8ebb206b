// Reading Tiled files of both forms into one model, and the messages of broken ones.
#include "scripts/map/json_data.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/scripts/map/map_test_support.h"

namespace {

using maptest::MapFolders;
using platform::Json;

TEST(TiledReader, BothFormsOfOneMapGiveTheSameModel) {
    MapFolders f;
    map::JsonMap older("review_old.json", "maps");
    map::JsonMap newer("review_new.json", "maps");
    // Whole models are compared, so a field that only one of the two forms fills fails here. The
    // checks below can then read either one.
    EXPECT_EQ(older.getData(), newer.getData());

    const map::MapData& data = older.getData();
    EXPECT_EQ(data.layers.size(), 3u);
    EXPECT_EQ(data.layers[1].name, "Default");
    ASSERT_EQ(data.tilesets.size(), 1u);
    EXPECT_EQ(data.tilesets[0].image, "maps/review_tiles.png");
    // The key is the tile's number within its tileset, here 6, which is gid 7 when firstgid is 1.
    // The first two corners have terrain 0, and -1 marks a corner without terrain.
    EXPECT_EQ(data.tilesets[0].tileTerrains.at(6), (map::TerrainCorners{0, 0, -1, -1}));
    EXPECT_EQ(data.tilesets[0].terrains.at(0).properties, (map::Properties{{"canWalk", "false"}, {"canFly", "false"}}));
    ASSERT_TRUE(data.layers[2].objects);
    EXPECT_EQ(data.layers[2].objects->at(1).type, "");
    EXPECT_EQ(data.layers[2].objects->at(2).type, "path");  // saved as `class`
}

// Numbers, whether float or int, gain [n] and booleans gain [b], while strings keep their bare
// name. A name that already ends in its suffix is not given a second one: hps[n] stays hps[n]. The
// values themselves become text, so 2.5 is stored as "2.5".
TEST(TiledReader, NativeTypedPropertiesGainTheirTypeSuffix) {
    const Json doc = Json::parse(R"({"width":1,"height":1,"tilewidth":32,"tileheight":32,"layers":[],
        "properties":[{"name":"speed","type":"float","value":2.5},{"name":"hps[n]","type":"int","value":3},
                      {"name":"boss","type":"bool","value":true},{"name":"label","type":"string","value":"x"}]})");
    const map::MapData data = map::readTiledMap(doc, "m.json", {});
    EXPECT_EQ(data.properties,
              (map::Properties{{"speed[n]", "2.5"}, {"hps[n]", "3"}, {"boss[b]", "true"}, {"label", "x"}}));
}

// One way to spoil a map: change edits a sound document in place, and message is a piece of text
// that the resulting error must contain.
struct Broken {
    const char* what;
    std::function<void(Json&)> change;
    const char* message;
};

// Every case is saved as maps/broken.json and loaded by building a whole Map, not just a JsonMap,
// so a problem may be found at any stage of loading.
TEST(TiledReader, BrokenMapsStopWithTheFileAndTheProblem) {
    const Broken cases[] = {
        {"missing key", [](Json& d) { d.erase("width"); }, "maps/broken.json: width is missing"},
        {"a tileset", [](Json& d) { d = d["tilesets"][0], d["type"] = "tileset"; }, "maps/broken.json: is a Tiled tileset, not a map"},
        {"a template", [](Json& d) { d = Json{{"type", "template"}, {"object", {{"id", 1}}}}; },
         "maps/broken.json: is a Tiled template, not a map"},
        {"a project", [](Json& d) { d = Json{{"folders", Json::array({"."})}, {"propertyTypes", Json::array()}}; },
         "maps/broken.json: is a Tiled project file, not a map"},
        {"wrong type", [](Json& d) { d["layers"][0]["data"][3] = "x"; }, "layers[0].data[3] is not a tile id"},
        {"short data", [](Json& d) { d["layers"][0]["data"].erase(0); }, "holds 1535 tiles, not width x height = 1536"},
        {"unknown gid", [](Json& d) { d["layers"][1]["data"][5] = 99; }, "the tile id 99, which no tileset holds"},
        {"missing picture", [](Json& d) { d["tilesets"][0]["image"] = "nothing.png"; },
         "the tileset picture \"maps/nothing.png\" of tileset \"review\" does not exist"},
        {"picture outside", [](Json& d) { d["tilesets"][0]["image"] = "../../../../etc/x.png"; },
         "the tileset picture \"../../../../etc/x.png\" leads outside the resource folder"},
        {"zstd", [](Json& d) { d["layers"][0]["encoding"] = "base64", d["layers"][0]["compression"] = "zstd", d["layers"][0]["data"] = "KLUv"; },
         "is compressed with zstd, which is not supported"},
        {"broken zlib", [](Json& d) { d["layers"][0]["encoding"] = "base64", d["layers"][0]["compression"] = "zlib", d["layers"][0]["data"] = "eJw="; },
         "layers[0].data (ground) cannot be unpacked"},
        {"infinite", [](Json& d) { d["infinite"] = true; }, "infinite maps are not supported"},
        {"xml tileset", [](Json& d) { d["tilesets"][0] = Json{{"firstgid", 1}, {"source", "tiles.tsx"}}; },
         "is not a JSON tileset"},
        {"image collection", [](Json& d) { d["tilesets"][0].erase("image"); }, "tilesets of separate images are not supported"},
        {"template", [](Json& d) { d["layers"][2]["objects"][0]["template"] = "a.tx"; }, "uses an object template"},
        {"wang colour", [](Json& d) { d["tilesets"][0] = maptest::readData("review_new.json")["tilesets"][0];
                                      // The tileset of the older form is first swapped for the
                                      // newer form's, which has a wangset to edit. One entry of a
                                      // wangid is then pointed at colour 4.
                                      d["tilesets"][0]["wangsets"][0]["wangtiles"][0]["wangid"][1] = 4; },
         "names colour 4, which the set does not have"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        MapFolders f;
        // The document is read again for each case, because change alters it in place and one
        // case's damage would otherwise reach the next.
        Json doc = maptest::readData("review_old.json");
        c.change(doc);
        f.write("maps/broken.json", doc);
        map::MapParams p = f.params("broken.json");
        try {
            map::Map built(p);
            // Reached only when nothing was thrown; without it a broken map that loads would pass
            // unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const map::MapFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind with position 0 can match only at the very start, so this is a prefix test:
            // the message has to open with the file's name, wherever the problem itself is
            // described.
            EXPECT_EQ(std::string(e.what()).rfind("maps/broken.json: ", 0), 0u) << e.what();
        }
    }
}

TEST(TiledReader, FilesThatCannotBeReadNameTheFile) {
    MapFolders f;
    // The file exists but is not JSON, so this covers a parse failure; the absent file below
    // covers a failure to open.
    gametest::writeText(f.folders.resources() / "maps/garbage.json", "{ not json");
    EXPECT_THROW(map::JsonMap("garbage.json", "maps"), map::MapFormatError);
    try {
        map::JsonMap("absent.json", "maps");
    } catch (const map::MapFormatError& e) {
        EXPECT_STREQ(e.what(), "maps/absent.json: the map file does not exist");
    }
    // A missing file is also logged, apart from the exception. The line is matched whole, so its
    // level, tab and spacing all count.
    EXPECT_NE(std::find(f.folders.logLines().begin(), f.folders.logLines().end(),
                        "error:\tUnable to find map fileabsent.json in maps"),
              f.folders.logLines().end());
}

TEST(TiledReader, ExternalJsonTilesetsResolveTheirPictureFromTheirOwnFolder) {
    MapFolders f;
    Json doc = maptest::readData("review_old.json");
    Json tileset = doc["tilesets"][0];
    // firstgid belongs to the map's reference, not to the tileset's own file, so it is removed
    // here and given next to source below.
    tileset.erase("firstgid");
    // Written relative to sets/, where the tileset file is saved: sets/ followed by
    // ../maps/review_tiles.png comes out as maps/review_tiles.png.
    tileset["image"] = "../maps/review_tiles.png";
    f.write("sets/review.tsj", tileset);
    doc["tilesets"][0] = Json{{"firstgid", 1}, {"source", "../sets/review.tsj"}};
    f.write("maps/external.json", doc);
    map::JsonMap external("external.json", "maps");
    map::JsonMap embedded("review_old.json", "maps");
    ASSERT_EQ(external.getData().tilesets.size(), 1u);
    EXPECT_EQ(external.getData().tilesets[0].image, "maps/review_tiles.png");
    EXPECT_EQ(external.getData().tilesets[0].name, embedded.getData().tilesets[0].name);
    // The model keeps no trace of where a tileset came from: external and embedded give equal
    // data.
    EXPECT_EQ(external.getData(), embedded.getData());
}

// Unlike the broken maps above, these settings do not stop the load. The JsonMap constructor has
// to return before the log is searched, and each setting must leave its own warning.
TEST(TiledReader, IgnoredFeaturesAreWarnedAbout) {
    MapFolders f;
    Json doc = maptest::readData("review_old.json");
    doc["orientation"] = "isometric";
    // In the older form properties is an object keyed by name, so a key can be set directly; the
    // newer form's list of name, type and value would not take this.
    doc["properties"]["wrapX"] = "true";
    doc["layers"][0]["properties"] = Json{{"parallax", "1"}, {"physics", "x"}};
    f.write("maps/odd.json", doc);
    map::JsonMap odd("odd.json", "maps");
    const auto& lines = f.folders.logLines();
    for (const char* warning : {"warn:\tOnly orthogonal maps are currently supported", "warn:\tMaps that wrap are not currently supported",
                                "warn:\tMaps that use parrallax are not currently supported",
                                "warn:\tMaps that use physics are not currently supported"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), warning), lines.end()) << warning;
}

}  // namespace
