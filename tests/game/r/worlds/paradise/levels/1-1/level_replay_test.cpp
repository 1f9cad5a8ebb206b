// Level 1-1 played by its replays on a fresh install (the first level needs nothing of earlier
// ones): the intro closed, the controls tutorial seen through (or skipped at its fourth step), then
// the hero walks out of the pen's gate, shoves the crate on the path through the gap in the fence
// and over the rim of the pit, steps onto the ledge after it, and leaves by the way out. Checked
// from the game's state: told, the crate gone and the hero left alone, won once, the progress
// saved. About 930 frames (31 s of game time) the first, 790 the second.
#include <memory>
#include <string>

#include "game/r/worlds/testering/levels/replay_game.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"

namespace {

using replaytest::Replay;

const std::string PEN = "r/worlds/paradise/levels/1-1/level";
constexpr int PARADISE = 1;

struct PenReplay : Replay {
    int stepsShown = 0;
    const void* box = nullptr;
    bool crateWent = false;

    void playPen(const std::string& script, int frames) {
        replays = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/paradise/levels/replays/";
        play(PEN, script, frames, {"callback.void", "callback.exit"}, [this](int) {
            const void* shown = engine::CutScene::display().dialog.layout.get();
            if (shown && shown != box) ++stepsShown;
            box = shown;
            const engine::EntityHandle crate = engine::World::getEntityByMapName("pitCrate");
            if (level() && level()->playerEntity.worldIndex > 0 && !engine::World::resolve(crate)) crateWent = true;
        });
    }
    void expectPitAndWin() {
        EXPECT_TRUE(services::SettingsService::get<bool>(services::SettingsService::Setting::HAS_RECIEVED_INSTRUCTIONS, false));
        EXPECT_TRUE(crateWent) << trackText();
        // The crate and, walking the ledge after it, the hero (once or more as he turns there).
        EXPECT_GE(heard["callback.void"], 2) << trackText();
        EXPECT_NE(hero(), nullptr) << "the ledge leaves the hero be";
        EXPECT_NE(engine::World::resolve(engine::World::getEntityByMapName("penCrate")), nullptr);
        EXPECT_EQ(heard["callback.exit"], 1) << trackText();
        expectWon();
        services::LevelManagement& progress = services::LevelManagement::shared();
        EXPECT_EQ(progress.getLevelWonCount(PARADISE, 1), 1);
        EXPECT_TRUE(progress.getLevel(PARADISE, 2).value("unlocked", false));
        EXPECT_TRUE(progress.getHighScore(PARADISE, 1).has_value());
    }
};

TEST_F(PenReplay, SeenThroughTheTutorialThenACrateOverTheRimAndOutByTheWayOut) {
    playPen("1-1.jsonl", 960);
    EXPECT_EQ(stepsShown, 8);
    expectPitAndWin();
}

TEST_F(PenReplay, SkippedAtItsFourthStepTheTutorialStillTellsAndThePlayStartsAndIsWon) {
    playPen("1-1-skipped.jsonl", 820);
    EXPECT_EQ(stepsShown, 4);
    expectPitAndWin();
}

}  // namespace
