// The roads through the menus into a level and back, each one input script on fresh documents:
// in the development build with every level open, splash, title, Play, campaign, the world
// chooser slid to the testering world, Choose, the first level's cell, the equipment overlay's
// Play, the follow test walked to its exit, the results' Next and back on the level chooser (with
// the mouse and with a pad); a new player's the same way into world 1's first level; and the side
// road from the game type screen to the survival chooser and back. Checked from the game's state: the scenes visited in order and
// the progress written to the documents.
#include <filesystem>

#include "game/r/worlds/testering/levels/replay_game.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/common.h"
#include "scripts/scenes/level_chooser.h"
#include "scripts/services/level_mgmt.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* LEVEL_SCENE = "r.worlds.testering.levels.follow_test.follow_test";

struct MenuRoad : replaytest::Replay {
    // Every scene or overlay the game showed, each once as it came.
    std::vector<std::string> visited;

    void note(const std::string& name) {
        if (!name.empty() && (visited.empty() || visited.back() != name)) visited.push_back(name);
    }
    // On fresh documents in the development build, with every level open.
    void run(const std::string& script, int frames) {
        Globals::dev() = true;
        Globals::debug().enabled = true;
        Globals::debug().unlockAllLevels = true;
        runAsAPlayer(script, frames);
    }
    // On fresh documents in the build as the flags stand (a player's, unless run() set them).
    void runAsAPlayer(const std::string& script, int frames) {
        start(device);
        h->runtime().setDrawFrames(false);
        platform::InputScript input = platform::InputScript::load(replays + script);
        for (int frame = 1; frame <= frames; ++frame) {
            input.pushFrame(h->runtime(), static_cast<std::uint64_t>(frame));
            h->step();
            note(scene());
            if (platform::Scene* overlay = game->scenes().overlay()) note(overlay->sceneName());
            if (frame % 30 == 0) {
                if (const engine::Entity* walker = hero())
                    track << " " << frame << ":(" << std::lround(walker->x) << "," << std::lround(walker->y) << ")";
            }
        }
    }
    // Whether the game showed the scenes of the road in this order, whatever else came between.
    bool tookInOrder(const std::vector<std::string>& road) const {
        std::size_t next = 0;
        for (const std::string& name : visited)
            if (next < road.size() && name == road[next]) ++next;
        return next == road.size();
    }
    std::string visits() const {
        std::string all;
        for (const std::string& name : visited) all += " " + name;
        return "visited:" + all;
    }
    void expectTheRoadTaken();
    bool fileNamed(const std::string& name) {
        for (const auto& entry : fs::recursive_directory_iterator(documents.path()))
            if (entry.path().filename() == name) return true;
        return false;
    }
};

// The road, then what it leaves behind: the scenes in order, the level chooser of the testering
// world on the level after the one won, and the win in the documents.
void MenuRoad::expectTheRoadTaken() {
    const std::vector<std::string> road = {"scripts.scenes.splash",        "scripts.scenes.title",
                                           "scripts.scenes.game_type",     "scripts.scenes.world_chooser",
                                           "scripts.scenes.level_chooser", LEVEL_SCENE,
                                           "scripts.overlays.player_equip", "scripts.overlays.campaign_level_complete",
                                           "scripts.scenes.level_chooser"};
    EXPECT_TRUE(tookInOrder(road)) << visits() << "; " << trackText();
    ASSERT_EQ(scene(), "scripts.scenes.level_chooser") << visits();
    auto& chooser = dynamic_cast<scenes::LevelChooserScene&>(*game->scenes().currentScene());
    EXPECT_EQ(chooser.worldIndex(), 4);
    const auto& params = std::any_cast<const scenes::LevelChooserParams&>(chooser.sceneParams());
    EXPECT_EQ(params.unlockedLevelIndex, 2) << "the results' Next opens the level after the one won";
    EXPECT_EQ(chooser.selectedLevel(), 2);

    // The win was written to the documents: read anew from there, with the switch that opens
    // everything off, the level was won once with a score and opened the next one alone.
    Globals::debug().unlockAllLevels = false;
    services::LevelManagement stored;
    EXPECT_EQ(stored.getLevelWonCount(4, 1), 1);
    EXPECT_TRUE(stored.getHighScore(4, 1).has_value());
    const platform::Json levels = stored.getLevels(4);
    EXPECT_EQ(levels[1].value("unlocked", false), true);
    EXPECT_EQ(levels[2].value("unlocked", false), false);
    EXPECT_TRUE(fileNamed("user_level_info.json")) << "the progress is on disk";
}

TEST_F(MenuRoad, FromTheSplashThroughTheMenusIntoTheFirstLevelAndBackToTheLevelChooser) {
    run("menus_to_follow_test.jsonl", 1050);
    expectTheRoadTaken();
}

// The same road on a console with a pad alone: A on the title and the campaign square, the d-pad
// to the world chooser's next arrow and back up to Choose, the d-pad across the grid, A on the
// equip overlay's Play, the left stick through the level and A on the results' Next.
TEST_F(MenuRoad, TheSameRoadWithAPadAloneOnAConsole) {
    device = "ouya";
    run("menus_to_follow_test_pad.jsonl", 1100);
    expectTheRoadTaken();
}

// A new player's road in a player's build: splash, title, Play, campaign, Choose on world 1's
// card, Return on the level chooser's first level, the equip overlay's Play, level 1-1 played as
// its replay "1-1-skipped" plays it (the intro, the tutorial skipped, out by the exit), the
// results' Next and back on world 1's level chooser, now on level 1-2.
TEST_F(MenuRoad, ANewPlayerGoesFromTheSplashThroughTheFirstLevelOfWorldOneToTheSecond) {
    replays = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/paradise/levels/replays/";
    runAsAPlayer("menus_to_1-1.jsonl", 1320);
    const std::vector<std::string> road = {"scripts.scenes.splash",        "scripts.scenes.title",
                                           "scripts.scenes.game_type",     "scripts.scenes.world_chooser",
                                           "scripts.scenes.level_chooser", "r.worlds.paradise.levels.1-1.level",
                                           "scripts.overlays.player_equip", "scripts.overlays.campaign_level_complete",
                                           "scripts.scenes.level_chooser"};
    EXPECT_TRUE(tookInOrder(road)) << visits() << "; " << trackText();
    ASSERT_EQ(scene(), "scripts.scenes.level_chooser") << visits();
    auto& chooser = dynamic_cast<scenes::LevelChooserScene&>(*game->scenes().currentScene());
    EXPECT_EQ(chooser.worldIndex(), 1);
    EXPECT_EQ(chooser.selectedLevel(), 2);
    services::LevelManagement stored;
    EXPECT_EQ(stored.getLevelWonCount(1, 1), 1);
    EXPECT_EQ(stored.getLevels(1)[1].value("unlocked", false), true);
}

TEST_F(MenuRoad, FromTheGameTypeToTheSurvivalChooserAndBack) {
    run("menus_to_survival_and_back.jsonl", 240);
    EXPECT_TRUE(tookInOrder({"scripts.scenes.splash", "scripts.scenes.title", "scripts.scenes.game_type",
                             "scripts.scenes.survival_chooser", "scripts.scenes.game_type"}))
        << visits();
    EXPECT_EQ(scene(), "scripts.scenes.game_type");
}

}  // namespace
