// The map checker against a map that breaks its rules (data/maps/broken.map, compiled by the
// map tool): each rule the table asks for gives its own problem line, and a table the map meets
// gives none. The rules every map meets, one hero and no open edge, by a small map each. The
// requirements reader refuses tables it cannot trust, naming the key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loaded_map.h"
#include "map_checker.h"
#include "requirements.h"

namespace {

namespace fs = std::filesystem;

// A resource root holding the fixture map and the paradise tileset it uses.
class MapCheckerTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests share one root and must not change the files in it.
    // The process id in the folder name keeps two test runs going at the same time out of each
    // other's files.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("hogs-map-checker-test-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "maps");
        fs::create_directories(root_ / "images" / "tilesets");
        const fs::path built = fs::path(HOGS_BUILT_RESOURCES) / "images" / "tilesets";
        for (const char* file : {"paradise.json", "paradise.png"})
            fs::copy_file(built / file, root_ / "images" / "tilesets" / file, fs::copy_options::overwrite_existing);
        // A new fixture map has to be added to this list as well as to the data folder, or
        // LoadedMap will not find it under the root. Overwriting lets the copy succeed when a
        // folder of the same name was left behind.
        for (const char* map : {"broken.json", "closed.json", "open_west.json", "no_hero.json", "two_heroes.json", "gated.json", "latched.json"})
            fs::copy_file(fs::path(HOGS_TEST_SOURCE_ROOT) / "tests/tools/maps/data/maps" / map, root_ / "maps" / map,
                          fs::copy_options::overwrite_existing);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Takes a table as JSON text through the same steps as the map_check tool: read the
    // requirements, load the map, check it. The map's name is joined to "maps/" here, not to the
    // table's own folder. Each call loads the map afresh, because checkMap shuts doors and
    // switches layers on the map it is given. The lines come back by value and outlive the map.
    static std::vector<std::string> check(const char* table) {
        const mapcheck::Requirements req = mapcheck::readRequirements(platform::decodeJson(table).value(), "broken/requirements.json");
        mapcheck::LoadedMap loaded(root_, "maps/" + req.map, req.tilesize);
        return mapcheck::checkMap(loaded.map(), req);
    }

    static inline fs::path root_;
};

// One table trips the checks for names, exit, numbering, subsets, enemies and reach together.
// There is no line about heroes or open edges, so the fixture must keep exactly one hero and a
// closed border. The table leaves out "exit", which therefore counts as wanted.
TEST_F(MapCheckerTest, EveryBrokenRequirementIsOneProblem) {
    const auto problems = check(R"({
        "map": "broken.json",
        "targetEnemies": 10,
        "enemies": 5,
        "numbered": ["spawn"],
        "objects": {
            "missing": {"type": "point"},
            "dup": {"type": "point"},
            "door": {"type": "switched.door", "entityName": "door"},
            "guard": {"type": "entity", "entityName": "mob-01"},
            "area": {"type": "callback.area", "properties": {"filter": "hero"}}
        },
        "subsets": [{"name": "open", "visible": false}, {"name": "gone", "visible": true}],
        "reach": [{"reach": ["area"], "blocked": ["guard"]}]
    })");
    // The comparison is exact in wording and order: the order is that of the calls in Check::run,
    // and within the objects that of the table. The two enemies break both counts, 2 against 5 and
    // 2 against 10, and so give two lines. "area" is named by the stage, so it is not added a
    // second time as a required area.
    const std::vector<std::string> expected = {
        "has no object named \"missing\" (wanted: type \"point\")",
        "has 2 objects named \"dup\"; the level needs one",
        "object \"door\" has the type \"entity\"; the level needs \"switched.door\"",
        "object \"guard\" is the entity \"mob-03\"; the level needs \"mob-01\"",
        "object \"area\" has no filter; the level needs filter \"hero\"",
        "has no exit area (an object of type \"callback.exit\")",
        "numbers its \"spawn\" names up to 3 but has no \"spawn2\"",
        "starts with the layer subset \"open\" shown; the level needs it hidden",
        "has no layer subset \"gone\" in the set \"default\"",
        "holds 2 enemies; the level needs 5",
        "holds 2 enemies, fewer than the level's targetEnemies 10",
        "at the start, the hero's start does not reach \"area\"",
        "at the start, the hero's start reaches \"guard\", which should be shut off",
    };
    EXPECT_EQ(problems, expected);
}

// A stage that names an unknown subset is dropped after its one problem line, so "guard" is not
// tested against a map in the wrong state. Setting "exit" to false keeps the missing exit out of
// the result.
TEST_F(MapCheckerTest, StagesNameRealSubsets) {
    const auto problems = check(R"({
        "map": "broken.json", "exit": false,
        "reach": [{"show": ["gone"], "reach": ["guard"]}]
    })");
    const std::vector<std::string> expected = {"with gone shown has no layer subset \"gone\" to show"};
    EXPECT_EQ(problems, expected);
}

// Whatever its table asks, a map places one hero and lets nothing off its edges.
TEST_F(MapCheckerTest, EveryMapPlacesOneHeroAndIsClosed) {
    struct Case {
        const char* map;
        std::vector<std::string> problems;
    };
    // closed.json is the control with no problems. The maps with no hero or two heroes give a
    // single line each, because without one clear start the reach check ends before it tests
    // anything.
    const std::vector<Case> cases = {
        {"closed.json", {}},
        {"open_west.json",
         {"is open at its west edge: 1 walkable collision tile there, the first in column 0, row 4; close it with ground nothing walks on"}},
        {"no_hero.json", {"places no hero (a \"player-01\" entity); every map places one"}},
        {"two_heroes.json", {"places 2 heroes (\"player-01\" entities); a map places one"}},
    };
    for (const Case& c : cases) {
        // Builds, for example, {"exit": false, "map": "closed.json"}. With "exit" false an exit
        // area would itself be a problem, so these maps must not hold one.
        const std::string table = std::string(R"({"exit": false, "map": ")") + c.map + "\"}";
        EXPECT_EQ(check(table.c_str()), c.problems) << c.map;
    }
}

// The table has no "reach" list, so the checker makes a stage of its own for the required area,
// with nothing shown, hidden or opened. That is why the message says "at the start". Only required
// objects whose type begins with "callback" are added this way.
TEST_F(MapCheckerTest, ARequiredAreaMustBeReachedThoughNoStageNamesIt) {
    const auto problems = check(R"({"map": "broken.json", "exit": false, "objects": {"area": {"type": "callback.area"}}})");
    const std::vector<std::string> expected = {"at the start, the hero's start does not reach \"area\""};
    EXPECT_EQ(problems, expected);
}

// The counterpart of the broken table, on the same map. The 2 enemies sit right on the limit for
// targetEnemies, which asks for at least 2. "dup" stands for two objects, and both must be
// reached. "area" is required but listed as blocked, and that keeps the checker from demanding it
// in the last stage. The second stage hides "open" and floods the map again.
TEST_F(MapCheckerTest, AMapThatMeetsItsTableHasNoProblems) {
    const auto problems = check(R"({
        "map": "broken.json", "exit": false, "enemies": 2, "targetEnemies": 2,
        "objects": {"guard": {"type": "entity", "entityName": "mob-03"}, "area": {"type": "callback.area"}},
        "subsets": [{"name": "open", "visible": true}],
        "reach": [{"reach": ["guard", "dup", "door"], "blocked": ["area", "spawn3"]},
                  {"hide": ["open"], "reach": ["spawn1"], "blocked": ["area"]}]
    })");
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// A shut door stands in the way as the World builds it, until a stage opens it by its group or
// by its pieces' names; a door that starts open blocks nothing.
TEST_F(MapCheckerTest, ShutDoorsBlockUntilAStageOpensThem) {
    // The third case shows that stages build on each other: Gate 5 alone does not free the exit,
    // but it is still open when the second stage opens Gate 4 and Gate 6. In the last case the
    // unknown name "barn" ends the stage, so the unreached exit adds no second line.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {R"([{"blocked": ["callback.exit"], "reach": ["wicket"]}, {"open": ["gate"], "reach": ["callback.exit"]}])", {}},
        {R"([{"open": ["Gate 4", "Gate 5", "Gate 6"], "reach": ["callback.exit"]}])", {}},
        {R"([{"open": ["Gate 5"], "blocked": ["callback.exit"]}, {"open": ["Gate 4", "Gate 6"], "reach": ["callback.exit"]}])", {}},
        {R"([{"reach": ["callback.exit"]}])", {"at the start, the hero's start does not reach \"callback.exit\""}},
        {R"([{"open": ["barn"], "reach": ["callback.exit"]}])",
         {"with barn open has no shut door or door group \"barn\" to open"}},
    };
    for (const auto& [stages, expected] : cases) {
        const std::string table = std::string(R"({"map": "gated.json", "objects": {}, "reach": )") + stages + "}";
        EXPECT_EQ(check(table.c_str()), expected) << stages;
    }
}

// A gate bound to a pressure switch flips when the plate first reports: the pieces the map starts
// open stand shut in play, and those it starts shut stand open.
TEST_F(MapCheckerTest, AGateBoundToAPlateStandsAsThePlatesFirstReportLeavesIt) {
    // The checker keeps a list of the doors that stand shut after the flip. Gate 1 is not on it,
    // so a stage that opens it gets the same answer as an unknown name, and the exit is not
    // tested. Gates 4 to 6 are on it and can be opened.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {R"([{"blocked": ["callback.exit"]}, {"open": ["Gate 4", "Gate 5", "Gate 6"], "reach": ["callback.exit"]}])", {}},
        {R"([{"open": ["Gate 1"], "reach": ["callback.exit"]}])",
         {"with Gate 1 open has no shut door or door group \"Gate 1\" to open"}},
    };
    for (const auto& [stages, expected] : cases) {
        const std::string table = std::string(R"({"map": "latched.json", "objects": {}, "reach": )") + stages + "}";
        EXPECT_EQ(check(table.c_str()), expected) << stages;
    }
}

// Needs no fixture, since the tables are refused before a map is looked for; m.json does not have
// to exist.
TEST(RequirementsTest, BadTablesAreRefusedNamingTheFileAndTheKey) {
    // The messages give the path to the fault, with dots for nested keys and list places counted
    // from 0, as in subsets[0].visible. Unknown keys are refused, so a misspelt key cannot quietly
    // leave a check out. "hero" is among them because the one-hero rule is not up to the table.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([])", "t.json: the table is not an object"},
        {R"({})", "t.json: map is missing: the table names its map file"},
        {R"({"map": 3})", "t.json: map is not a text"},
        {R"({"map": "m.json", "colour": "red"})", "t.json: the table.colour is not a requirement this table knows"},
        {R"({"map": "m.json", "tilesize": 0})", "t.json: tilesize is not a number above 0"},
        {R"({"map": "m.json", "targetEnemies": -1})", "t.json: targetEnemies is not a whole number of 0 or more"},
        {R"({"map": "m.json", "exit": "yes"})", "t.json: exit is not true or false"},
        {R"({"map": "m.json", "hero": false})", "t.json: the table.hero is not a requirement this table knows"},
        {R"({"map": "m.json", "objects": {"a": {}}})", "t.json: objects.a.type is missing"},
        {R"({"map": "m.json", "objects": {"a": {"type": "point", "filter": "hero"}}})",
         "t.json: objects.a.filter is not a requirement this table knows"},
        {R"({"map": "m.json", "objects": {"a": {"type": "point", "properties": {"event": 1}}}})",
         "t.json: objects.a.properties.event is not a text"},
        {R"({"map": "m.json", "subsets": [{"name": "s"}]})", "t.json: subsets[0].visible is not true or false"},
        {R"({"map": "m.json", "reach": [{"reach": "exit"}]})", "t.json: reach[0].reach is not a list"},
    };
    for (const auto& [table, message] : cases) {
        // Just RequirementsError is caught: an error of another type leaves the test body and
        // fails the test, even if its text would match.
        try {
            mapcheck::readRequirements(platform::decodeJson(table).value(), "t.json");
            // Without this line a table that is wrongly accepted would pass, as the comparison
            // sits in the catch block.
            ADD_FAILURE() << "accepted " << table;
        } catch (const mapcheck::RequirementsError& e) {
            EXPECT_EQ(std::string(e.what()), message) << table;
        }
    }
}

}  // namespace
