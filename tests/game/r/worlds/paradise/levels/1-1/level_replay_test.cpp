// Level 1-1 played by its replays on a fresh install (the first level needs nothing of earlier
// ones): the intro closed, the controls tutorial seen through (or skipped at its fourth step), then
// the hero walks out of the pen's gate, shoves the crate on the path through the gap in the fence
// and over the rim of the pit, steps onto the ledge after it, and leaves by the way out. Checked
// from the game's state: told, the crate gone and the hero left alone, won once, the progress
// saved. A third plays the tutorial on a console with a pad. 1100 frames (37 s of game time, the
// results paying out included) the first, 820 the second, 680 the third; each runs in about a
// third of a second.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/r/worlds/paradise/levels/1-1/tutorial_steps.h"
#include "game/r/worlds/testering/levels/replay_game.h"
#include "r/worlds/paradise/levels/1-1/level.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"

namespace {

using replaytest::Replay;

const std::string PEN = "r/worlds/paradise/levels/1-1/level";
constexpr int PARADISE = 1;

struct PenReplay : Replay {
    struct Step {
        std::string speaker, text;
    };
    // Each dialogue box shown, with what it showed last.
    std::vector<Step> steps;
    // Held, so that the next box can never take its place in memory.
    std::shared_ptr<components::AbsoluteLayout> box;
    bool crateWent = false;

    void playPen(const std::string& script, int frames) {
        replays = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/paradise/levels/replays/";
        play(PEN, script, frames, {"callback.void", "callback.exit"}, [this](int) {
            const engine::DialogBox& dialog = engine::CutScene::display().dialog;
            if (dialog.layout && dialog.layout != box) steps.emplace_back();
            box = dialog.layout;
            if (dialog.layout) steps.back() = {pentest::speakerOf(dialog), dialog.text ? dialog.text->getText() : ""};
            const engine::EntityHandle crate = engine::World::getEntityByMapName("pitCrate");
            if (level() && level()->playerEntity.worldIndex > 0 && !engine::World::resolve(crate)) crateWent = true;
        });
    }
    bool told() { return services::SettingsService::get<bool>(services::SettingsService::Setting::HAS_RECIEVED_INSTRUCTIONS, false); }
    void expectPitAndWin() {
        EXPECT_TRUE(told());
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
        EXPECT_EQ(progress.getHighScore(PARADISE, 1), std::optional<double>(100)) << "nothing to kill, nothing lost";
        EXPECT_GT(services::InventoryService::get(services::InventoryService::Item::GEM), 0) << "the results' reward";
    }
};

TEST_F(PenReplay, SeenThroughTheTutorialThenACrateOverTheRimAndOutByTheWayOut) {
    playPen("1-1.jsonl", 1100);
    EXPECT_EQ(steps.size(), 8u);
    expectPitAndWin();
}

TEST_F(PenReplay, SkippedAtItsFourthStepTheTutorialStillTellsAndThePlayStartsAndIsWon) {
    playPen("1-1-skipped.jsonl", 820);
    EXPECT_EQ(steps.size(), 4u);
    expectPitAndWin();
}

// On a console with an OUYA controller the tutorial is the controller's: its stick and trigger
// pictures, and its own captions for the buttons (O for A, A for B), A continuing every step.
TEST_F(PenReplay, WithAnOuyaControllerEveryStepShowsItsPicturesAndNamesItsButtons) {
    namespace Pen = levels::paradise::level1_1;
    namespace Strings = services::StringsService;
    device = "ouya";
    playPen("1-1-pad-tutorial.jsonl", 680);
    const auto shown = [](std::string text) {
        for (std::size_t at; (at = text.find("<pause>")) != std::string::npos;) text.erase(at, 7);
        return text;
    };
    const std::string buttons = "images/buttons/ouya/";
    const Step expected[] = {
        {Pen::HERO_PORTRAIT, shown(Strings::getFormatted("levels.1-1.welcomePad", "A", "O"))},
        {buttons + "OUYA_LS_RIGHT.png", shown(Strings::getString("levels.1-1.move"))},
        {buttons + "OUYA_RS_LEFT.png", shown(Strings::getString("levels.1-1.aim"))},
        {buttons + "OUYA_R2.png", shown(Strings::getString("levels.1-1.firePad"))},
        {Pen::AMMO_PICTURE, shown(Strings::getFormatted("levels.1-1.ammoPad", "Y"))},
        {Pen::OINK_PICTURE, shown(Strings::getString("levels.1-1.oink"))},
        {pentest::ANIMATION_64, shown(Strings::getFormatted("levels.1-1.grabPad", "O"))},
        {Pen::HERO_PORTRAIT, shown(Strings::getString("levels.1-1.practise"))},
    };
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].speaker, expected[i].speaker) << "step " << i + 1;
        EXPECT_EQ(steps[i].text, expected[i].text) << "step " << i + 1;
    }
    EXPECT_TRUE(told());
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_FALSE(engine::World::isPaused());
}

}  // namespace
