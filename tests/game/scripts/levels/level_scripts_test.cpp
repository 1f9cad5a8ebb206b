// A level module is loaded at the first entry of its scene, and that one load serves every later
// play of the run.
#include <gtest/gtest.h>

#include "game/scripts/levels/level_game.h"
#include "scripts/levels/level_scripts.h"

namespace {

constexpr const char* MODULE_SCENE = "tests.levels.counted";

struct LevelScripts : leveltest::LevelGame {};

TEST_F(LevelScripts, AModuleLoadsAtItsFirstEntryAndOnceForTheRun) {
    start();
    toTitle();
    h->runtime().setDrawFrames(false);
    int loads = 0;
    levels::LevelScripts::registerModules(scenes(), {{MODULE_SCENE, [&loads] {
                                                          ++loads;
                                                          return levels::CampaignFactory::build(leveltest::arenaParams());
                                                      }}});
    EXPECT_EQ(loads, 0);
    for (int play = 1; play <= 3; ++play) {
        scenes().gotoScene(MODULE_SCENE, {.params = levels::LevelSceneParams{.levelIndex = leveltest::TEST_LEVEL,
                                                                              .worldIndex = leveltest::TEST_WORLD}});
        settle(300);
        ASSERT_NE(levelScene(), nullptr) << "play " << play;
        leave();
    }
    EXPECT_EQ(loads, 1);
}

}  // namespace
