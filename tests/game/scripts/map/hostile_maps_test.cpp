// Hostile maps: each one is refused with a message naming the file and what is wrong, the same
// message whether the game loads it as a level does (the map, the World's objects, the hero) or
// map_load tries it; none of them crashes, hangs or allocates without bound. The maps are the
// review map with one thing broken, written for each case.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/engine/map_objects.h"
#include "scripts/engine/world.h"

namespace {

using platform::Json;
namespace World = engine::World;

// Relative to the resource folder. It is the path both loaders open and also the text that every
// refusal must begin with.
const std::string FILE_NAME = "maps/hostile.json";

// Positions and sizes are in the map file's own units; the World works in units half as large, so
// x = 160 here is 320 there.
Json entityObject(const std::string& name, const std::string& entityName, double x, double y) {
    return {{"name", name}, {"type", "entity"}, {"x", x}, {"y", y}, {"width", 16}, {"height", 16},
            {"properties", {{"entityName", entityName}}}};
}

// The review map with a hero and a walker on it, as a level's map would have them.
Json baseMap() {
    // The order of the two objects matters: hero() takes the first, and the expected messages name
    // it as objects[0].
    Json doc = maptest::readData("review_old.json");
    for (Json& layer : doc["layers"])
        if (layer["type"] == "objectgroup")
            layer["objects"] = Json::array({entityObject("hero", "player-01", 160, 160), entityObject("guard", "walker", 600, 300)});
    return doc;
}

// Gives a reference into the document, so a case edits the map in place. The index must stay that
// of the object layer, as the expected messages spell out layers[2]. Adding objects can move the
// others, so the cases call this again instead of keeping a reference to one.
Json& objects(Json& doc) { return doc["layers"][2]["objects"]; }
Json& hero(Json& doc) { return objects(doc)[0]; }

// For example, nested(3) is "[[[]]]". The cases ask for 100000 levels, far past the 64 the JSON
// reader accepts.
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// The test kinds, and the hero as a walker of the hero's category.
engine::EntityTypeLookup kinds() {
    // The hero is counted by category, so the category is set here whatever the map says, while
    // the name is only filled in when the map gave none: a second hero named "twin" keeps that
    // name. The walker's sprite is reused, so the hero needs no picture of his own.
    engine::EntityTypeLookup lookup = worldtest::testLookup();
    lookup["player-01"] = {[](engine::EntityParams p) {
                               p.values["categories"] = Json::array({"hero"});
                               engine::fillMissing(p.values, "name", "player-01");
                               return std::make_unique<worldtest::Walker>(std::move(p));
                           },
                           lookup["walker"].sprite};
    return lookup;
}

// Loads the map as a level does: the map, the World over it, then the hero it must place.
// Returns the message that stopped it, or "" when it loaded.
std::string loadAsLevel(maptest::MapFolders& f) {
    // A game of its own for each load, rooted at the case's folder. Declared first, it is
    // destroyed last, after the map that was loaded under it.
    harness::GameHarness game{harness::HarnessOptions{.resourceRoot = f.folders.resources().string()}};
    map::MapParams params = f.params("");
    params.filename = FILE_NAME;
    params.directory = "";
    engine::CollisionFilters filters = worldtest::levelFilters();
    params.collisionFilters = filters.lookup();
    // The map outlives the try block: a World that stopped half-way still holds it until destroyed.
    std::optional<map::Map> tileMap;
    try {
        tileMap.emplace(params);
        engine::WorldParams world;
        world.tileMap = &*tileMap;
        world.entityTypes = kinds();
        World::init(std::move(world));
        // The heroes can be counted only after World::init, which places the map's objects. This
        // is the last check, so a map broken in some other way is refused for that first.
        engine::MapObjects::requireOneHero(World::getAlive({"hero"}).size(), FILE_NAME);
        World::destroy();
        return "";
    } catch (const std::exception& e) {
        // Reached also when the map itself was refused and World::init never ran. The World goes
        // before the function returns, and so before the map it points to.
        World::destroy();
        return e.what();
    }
}

#ifdef HOGS_MAP_LOAD
// What map_load prints for the map, run in an address space of 1 GB (not under the sanitizers,
// which reserve far more for their own books).
std::string mapLoadOutput(maptest::MapFolders& f) {
    // The quotes keep a path with spaces in one piece. The pipe carries only standard output, so
    // 2>&1 is needed to catch errors as well.
    std::string command = std::string("'") + HOGS_MAP_LOAD + "' --root '" + f.folders.resources().string() + "' '" +
                          (f.folders.resources() / FILE_NAME).string() + "' 2>&1";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // ulimit -v counts in units of 1024 bytes: 1048576 of them are 1 GB. The limit holds for the
    // shell started here and the tool it runs, not for the test itself.
    command = "ulimit -v 1048576; " + command;
#endif
    // pclose is the deleter, so the pipe is closed on every way out; it is not called when popen
    // gave null. The exit status is dropped, and the tests judge the tool by its text alone.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return "map_load did not start";
    std::string output;
    // A line longer than the buffer arrives in several pieces, which are joined again in output.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    return output;
}
#endif

// The message is looked for inside the real one, so it may stop early, for instance before the
// JSON reader's own reason. An empty message marks the one case that is written as text instead of
// through change.
struct Hostile {
    const char* what;
    std::function<void(Json&)> change;
    const char* message;  // after "maps/hostile.json: "
};

TEST(HostileMaps, EachIsRefusedWithTheFileAndTheFaultAndMapLoadAgrees) {
    // The end of a property's name says how its text is read: [n] as a number, [b] as true or
    // false, [j] as JSON. Without such an ending the text stays text, and is refused only where a
    // number is needed. The cases cover both moments: faults found while the map is read, and
    // faults found when the World places its objects.
    const Hostile cases[] = {
        {"[j] text nested 100,000 deep", [](Json& d) { hero(d)["properties"]["property.path[j]"] = nested(100000); },
         "layers[2].objects[0] (hero) has the property \"property.path[j]\", whose value \"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...\" "
         "is not JSON that can be read (Refused JSON: nested deeper than 64 levels)"},
        {"[j] text that is not JSON", [](Json& d) { hero(d)["properties"]["property.path[j]"] = "{nope"; },
         "layers[2].objects[0] (hero) has the property \"property.path[j]\", whose value \"{nope\" is not JSON that can be read"},
        {"[n] NaN", [](Json& d) { hero(d)["properties"]["property.hps[n]"] = "NaN"; },
         "layers[2].objects[0] (hero) has the property \"property.hps[n]\", whose value \"NaN\" is not a number"},
        {"[b] maybe", [](Json& d) { hero(d)["properties"]["unmotivated[b]"] = "maybe"; },
         "layers[2].objects[0] (hero) has the property \"unmotivated[b]\", whose value \"maybe\" is neither true nor false"},
        {"a map property", [](Json& d) { d["properties"]["walker.speed[n]"] = "fast"; },
         "the map has the property \"walker.speed[n]\", whose value \"fast\" is not a number"},
        {"a layer property", [](Json& d) { d["layers"][0]["properties"] = {{"rgb[j]", "[1, 2"}}; },
         "layers[0] (ground) has the property \"rgb[j]\", whose value \"[1, 2\" is not JSON"},
        {"a tile property", [](Json& d) { d["tilesets"][0]["tileproperties"]["4"]["solid[b]"] = "sometimes"; },
         "tilesets[0].tileproperties.4 has the property \"solid[b]\", whose value \"sometimes\" is neither true nor false"},
        {"a document nested 100,000 deep", [](Json&) {}, ""},  // written below as text: no value could hold it
        {"x of 1e308", [](Json& d) { hero(d)["x"] = 1e308; },
         "layers[2].objects[0].x is 1e+308, outside the -1000000 to 1000000 an object may have"},
        {"width of -1e9", [](Json& d) { hero(d)["width"] = -1e9; },
         "layers[2].objects[0].width is -1000000000, outside the 0 to 1000000 an object may have"},
        {"a polyline point of 1e308", [](Json& d) { hero(d)["polyline"] = Json::array({{{"x", 0}, {"y", 1e308}}}); },
         "layers[2].objects[0].polyline[0].y is 1e+308, outside the -1000000 to 1000000 an object may have"},
        {"a map 1e9 tiles wide", [](Json& d) { d["width"] = 1e9; }, "width is 1000000000, more than the 100000000 it may be"},
        {"a map of 1e9 tiles", [](Json& d) {
             // Neither side is over the 100000000 that a single one may have; only the product is
             // too large. The layers get a few characters of data that cannot fill such a map, so
             // the expected message also shows that the size is checked before the data is
             // unpacked.
             d["width"] = 40000, d["height"] = 25000;
             for (Json& layer : d["layers"])
                 if (layer.contains("data")) layer["encoding"] = "base64", layer["compression"] = "zlib", layer["data"] = "eJw=";
         },
         "width x height is 40000 x 25000 = 1000000000 tiles, more than the 262144 a map may have"},
        {"layers of a million tiles together", [](Json& d) {
             // 512 x 512 = 262144 is exactly what a map may have, so the map's own size passes.
             // Four such layers make 1048576, exactly the limit for all layers together, and the
             // two old ones add 2 * 1536 = 3072, which tips the sum over.
             d["width"] = 512, d["height"] = 512;
             const Json layer = {{"name", "more"}, {"type", "tilelayer"}, {"encoding", "base64"}, {"compression", "zlib"}, {"data", "eJw="}};
             for (int i = 0; i < 4; ++i) d["layers"].push_back(layer);  // beside the two of 48 x 32
         },
         "the tile layers hold 1051648 tiles together, more than the 1048576 a map may have"},
        {"10,001 objects", [](Json& d) { objects(d) = Json::array(); for (int i = 0; i < 10001; ++i) objects(d).push_back({{"x", 0}, {"y", 0}}); },
         "the object layers hold 10001 objects together, more than the 10000 a map may have"},
        {"a map tile 1e8 wide", [](Json& d) { d["tilewidth"] = 1e8; }, "tilewidth is 100000000, more than the 4096 pixels a tile may have"},
        {"a tileset tile 1e8 wide", [](Json& d) { d["tilesets"][0]["tilewidth"] = 1e8; },
         "tilesets[0].tilewidth is 100000000, more than the 4096 pixels a tile may have"},
        {"an object's tile no tileset holds", [](Json& d) { hero(d)["gid"] = 99; },
         "the object 0 (hero) of layer \"objects\" shows the tile id 99, which no tileset holds"},
        {"a cell's tile no tileset holds", [](Json& d) { d["layers"][1]["data"][5] = 99; },
         "layer \"Default\" holds at column 5, row 0 the tile id 99, which no tileset holds"},
        {"a point whose width is text", [](Json& d) {
             // The name has no [n], so "wide" passes the reading of properties as plain text and
             // is refused only when the point is placed.
             objects(d).push_back({{"name", "spot"}, {"type", "point"}, {"x", 10}, {"y", 10}, {"properties", {{"width", "wide"}}}});
         },
         "the object [spot] of type [point]: width is \"wide\", not a number"},
        {"a point whose x is text", [](Json& d) {
             // A map property named after a kind applies to the objects of that kind and wins over
             // the object's own value: the point has x = 10, yet "left" is what gets refused. The
             // case with walker.x[n] moves the guard in the same way.
             d["properties"]["beacon.x"] = "left";
             objects(d).push_back({{"name", "spot"}, {"type", "point"}, {"x", 10}, {"y", 10}, {"properties", {{"entityName", "beacon"}}}});
         },
         "the object [spot] of type [point]: x is \"left\", not a number"},
        {"a wander box of -1e9", [](Json& d) {
             // A valid number, so reading the property succeeds; it is the range check at placing
             // that refuses it.
             objects(d).push_back({{"name", ""}, {"type", "order.wander.guard"}, {"x", 10}, {"y", 10}, {"properties", {{"height[n]", "-1e9"}}}});
         },
         "the object [] of type [order.wander.guard]: height is -1000000000, outside the 0 to 2008192 the map can reach"},
        {"a wander box off the map", [](Json& d) {
             // Within the limits for an object, so only the placing can refuse it. The message
             // gives World units, twice those of the file: (-100000, 10) with 32 by 32 becomes
             // (-200000, 20) with 64 by 64.
             objects(d).push_back({{"name", ""}, {"type", "order.wander.guard"}, {"x", -100000}, {"y", 10}, {"width", 32}, {"height", 32}});
         },
         "the object [] of type [order.wander.guard]: the wander box from (-200000, 20) of 64 by 64 does not lie on the map (3072 by 2048)"},
        {"an entity sent 1e300 away by its kind's property", [](Json& d) { d["properties"]["walker.x[n]"] = "1e300"; },
         "the object [guard] of type [entity]: x is 1e+300, outside the -2008192 to 2008192 the map can reach"},
        {"a pushable object with no tile", [](Json& d) { objects(d).push_back({{"name", "box"}, {"type", "object.pushable"}, {"x", 10}, {"y", 10}}); },
         "the object [box] of type [object.pushable]: it shows no tile (it has no gid)"},
        {"no hero", [](Json& d) { objects(d).erase(0); },
         "the map places no hero; a level's map places exactly one (an object whose entityName is player-01)"},
        {"two heroes", [](Json& d) { objects(d).push_back(entityObject("twin", "player-01", 200, 160)); },
         "the map places 2 heroes; a level's map places exactly one (an object whose entityName is player-01)"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        // Folder and document are made anew for each case, so one case's damage never reaches the
        // next.
        maptest::MapFolders f;
        Json doc = baseMap();
        c.change(doc);
        std::string expected = std::string(c.message);
        if (expected.empty()) {
            // The document's own nesting: written as text, as no value could hold it.
            std::string text = platform::encodeJson(doc);
            // Goes in just before the closing brace, which must be the last character of the text:
            // {"a":1} becomes {"a":1,"deep":[[...]]}. The leading comma relies on the document
            // having other members.
            text.insert(text.size() - 1, ",\"deep\":" + nested(100000));
            gametest::writeText(f.folders.resources() / FILE_NAME, text);
            expected = "is not JSON the map can read (Refused JSON: nested deeper than 64 levels)";
        } else {
            f.write(FILE_NAME, doc);
            expected = FILE_NAME + ": " + expected;
        }
        const std::string game = loadAsLevel(f);
        // A map that loaded gives "", which fails here and at the next check, so a case that is
        // wrongly accepted cannot pass.
        EXPECT_NE(game.find(expected), std::string::npos) << game;
        // rfind with position 0 looks only at the start of the text, so the file's name must open
        // the message and not merely occur in it.
        EXPECT_EQ(game.rfind(FILE_NAME + ": ", 0), 0u) << game;
        // The fault must stop the load: a tile id that was only logged as belonging to no tileset,
        // with the load going on, fails here.
        for (const std::string& line : f.folders.logLines()) EXPECT_EQ(line.find("Not tileset"), std::string::npos) << line;
#ifdef HOGS_MAP_LOAD
        const std::string tool = mapLoadOutput(f);
        // Compares with the whole message the game gave, not the expected part, so the two loaders
        // must agree word for word.
        EXPECT_NE(tool.find("error: " + game), std::string::npos) << tool;
#endif
    }
}

// The counterpart to the cases above: since the base map loads, each refusal there comes from the
// one change made to it.
TEST(HostileMaps, TheUnbrokenMapLoadsBothWays) {
    maptest::MapFolders f;
    f.write(FILE_NAME, baseMap());
    EXPECT_EQ(loadAsLevel(f), "");
#ifdef HOGS_MAP_LOAD
    const std::string tool = mapLoadOutput(f);
    EXPECT_NE(tool.find("3 objects"), std::string::npos) << tool;  // the hero, the guard and a crate tile
    // Looks for the word anywhere in the output, so even an error printed beside a successful load
    // fails the test.
    EXPECT_EQ(tool.find("error"), std::string::npos) << tool;
#endif
}

}  // namespace
