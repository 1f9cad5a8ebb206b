// Level 1-2 played from its start on documents as a player has them after 1-1 (level 2 of the
// paradise unlocked, nothing else): along the lane onto the first plate, through the gate it
// opens, past the pond's plate to the second gate, up to the yard's plate among the hay and
// through the third gate into the exit pen. The first gate's cut scene is played through, its
// two lines tapped out, in one replay, and skipped by its Skip button while the view is still on
// its way to the gate in the other. Checked from the game's state: the three plates pressed,
// every gate open, the success sound once, the level won once, its win, high score and the next
// level saved. Each replay plays about 1100 frames (37 s of game time).
#include <memory>
#include <string>

#include "game/r/worlds/testering/levels/replay_game.h"
#include "game/scripts/entities/sound_probe.h"
#include "r/worlds/paradise/levels/1-2/level.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/entities/door_entity.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"

namespace {

namespace World = engine::World;
using levels::paradise::ThreeGatesLevel;
using services::SoundService;

constexpr int WORLD = 1, LEVEL = 2;

bool gateOpen(int gate) {
    for (int piece = 1; piece <= ThreeGatesLevel::DOORS_PER_GATE; ++piece) {
        auto* door = dynamic_cast<entities::DoorEntity*>(
            World::resolve(World::getEntityByMapName("Door " + std::to_string(gate) + "-" + std::to_string(piece))));
        if (!door || !door->isOpen()) return false;
    }
    return true;
}

// A line as the dialogue box shows it once typed out: without its pause marks.
std::string typedOut(const char* id) {
    std::string line = services::StringsService::getString(std::string("levels.1-2.") + id);
    for (std::size_t at = line.find("<pause>"); at != std::string::npos; at = line.find("<pause>")) line.erase(at, 7);
    return line;
}

struct ThreeGatesReplay : replaytest::Replay {
    ThreeGatesReplay() { replays = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/paradise/levels/replays/"; }

    std::unique_ptr<projectiletest::SoundProbe> success;
    std::vector<std::string> linesShown;  // each dialogue line, as far as it was typed
    int cutScenes = 0;
    bool gate1OpenAtCutSceneEnd = false;

    void playOut(const std::string& script, int frames) {
        bool playing = false;
        play("r/worlds/paradise/levels/1-2/level", script, frames,
             {"switch.door1Switch.down", "switch.door2Switch.down", "switch.door3Switch.down", "callback.exit"}, [&](int frame) {
                 if (frame == 1) {
                     services::LevelManagement::shared().unlockLevel(WORLD, LEVEL);
                     success = std::make_unique<projectiletest::SoundProbe>(std::initializer_list<int>{SoundService::SUCCESS});
                 }
                 if (engine::CutScene::isPlaying()) {
                     if (!playing) ++cutScenes, linesShown.clear();
                     if (const auto& text = engine::CutScene::display().dialog.text) {
                         if (linesShown.empty() || text->getText().rfind(linesShown.back(), 0) != 0) linesShown.emplace_back();
                         linesShown.back() = text->getText();
                     }
                     gate1OpenAtCutSceneEnd = gateOpen(1);
                 }
                 playing = engine::CutScene::isPlaying();
             });
    }

    void expectWonThroughTheThreeGates() {
        for (const char* plate : {"switch.door1Switch.down", "switch.door2Switch.down", "switch.door3Switch.down"})
            EXPECT_GE(heard[plate], 1) << plate << "; " << trackText();
        for (int gate = 1; gate <= 3; ++gate) EXPECT_TRUE(gateOpen(gate)) << "gate " << gate << "; " << trackText();
        EXPECT_EQ(cutScenes, 1);
        EXPECT_EQ(success->playsSince(), 1);
        EXPECT_EQ(heard["callback.exit"], 1) << trackText();
        expectWon();
        services::LevelManagement& progress = services::LevelManagement::shared();
        EXPECT_EQ(progress.getLevelWonCount(WORLD, LEVEL), 1);
        EXPECT_TRUE(progress.getHighScore(WORLD, LEVEL).has_value());
        EXPECT_TRUE(progress.getLevels(WORLD)[LEVEL].value("unlocked", false)) << "level 3 opens";
    }
};

TEST_F(ThreeGatesReplay, TheFirstGatesCutScenePlayedThroughAndTheLevelWon) {
    playOut("1-2.jsonl", 1150);
    EXPECT_EQ(linesShown, (std::vector<std::string>{typedOut("switchOpensGate"), typedOut("someGatesShutAgain")}));
    expectWonThroughTheThreeGates();
}

TEST_F(ThreeGatesReplay, TheFirstGatesCutSceneSkippedDuringItsFirstPanStillOpensTheGateAndTheLevelIsWon) {
    playOut("1-2-skipped.jsonl", 1050);
    EXPECT_TRUE(linesShown.empty()) << "skipped before the first line";
    EXPECT_FALSE(gate1OpenAtCutSceneEnd) << "skipped before the gate opened";
    expectWonThroughTheThreeGates();
}

}  // namespace
