/*
 * Builds a fresh table of scene names and level parameters on each call. Two small helpers fill in
 * what rows have in common, then a row sets its own numbers and is moved into the vector, so a
 * local such as `follow` must not be read after its push.
 */
#include "r/worlds/testering/levels/test_levels.h"

namespace levels::testering {

namespace {

LevelParams onMap(const char* mapName) {
    LevelParams params;
    params.mapName = mapName;
    return params;
}

// Killing every enemy leaves these levels running: only the exit or the hero's death ends them.
LevelParams endedByTheExit(const char* mapName) {
    LevelParams params = onMap(mapName);
    params.endConditions.noMoreBadGuys = false;
    return params;
}

}  // namespace

std::vector<PlainTestLevel> plainTestLevels() {
    std::vector<PlainTestLevel> levels;
    LevelParams follow = endedByTheExit("r/worlds/testering/levels/follow_test/follow_test.json");
    follow.hps = 4200;
    levels.push_back({"r/worlds/testering/levels/follow_test/follow_test", std::move(follow)});

    levels.push_back({"r/worlds/testering/levels/piston_test/piston_test",
                      endedByTheExit("r/worlds/testering/levels/piston_test/piston_test.json")});

    LevelParams tint = endedByTheExit("r/worlds/testering/levels/tint_test/tint_test.json");
    tint.hps = 4200;
    levels.push_back({"r/worlds/testering/levels/tint_test/tint_test", std::move(tint)});

    // This row and the next start from onMap, so noMoreBadGuys keeps its default; their maps lie
    // in the city world although the scene names are testering ones.
    LevelParams r3 = onMap("r/worlds/city/levels/r-3/r-3.json");
    r3.hps = 200;
    r3.targetEnemies = 0;
    levels.push_back({"r/worlds/testering/levels/r-3/r-3", std::move(r3)});

    LevelParams r6 = onMap("r/worlds/city/levels/r-6/r-6.json");
    r6.hps = 300;
    r6.targetEnemies = 0;
    levels.push_back({"r/worlds/testering/levels/r-6/r-6", std::move(r6)});

    // Scene name and map file differ here: the scene ends in hogsworth3, the map is cave2.json.
    LevelParams cave = onMap("r/worlds/testering/levels/test/cave2.json");
    cave.tilesize = 128;
    cave.onScreenEnemies = 0;
    cave.totalEnemies = 0;
    levels.push_back({"r/worlds/testering/levels/test/hogsworth3", std::move(cave)});
    return levels;
}

}  // namespace levels::testering
