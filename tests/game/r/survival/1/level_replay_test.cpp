// The survival level played by its replay on documents as a player has them when Survival opens
// (world 1 up to level 6 unlocked, so bacon in the second ammunition slot), never told about the
// controls: the hint is tapped through, bacon chosen, and the hero runs laps round the pond
// sweeping his aim while three waves come and go; in the fourth he stops and falls. Checked from
// the game's state: waves completed, the record, the gems, one end.
#include "game/r/worlds/testering/levels/replay_game.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/levels/results.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/utils/event_names.h"

namespace {

using replaytest::Replay;

TEST_F(Replay, SurvivalOnAFreshInstallShowsTheHintLastsThreeWavesAndEndsOnceWhenTheHeroFalls) {
    bool hinted = false;
    int wavesAtDeath = -1;
    play("r/survival/1/level", "survival.jsonl", 8400,
         {"waveComplete", "death.player-01", std::string(utils::EventNames::LEVEL_HIGHEST_WAVE_COMPLETED)}, [&](int frame) {
             if (frame == 1)
                 for (int unlocked = 2; unlocked <= 6; ++unlocked) services::LevelManagement::shared().unlockLevel(1, unlocked);
             hinted = hinted || engine::CutScene::isPlaying();
             if (wavesAtDeath < 0 && heard["death.player-01"] > 0) wavesAtDeath = heard["waveComplete"];
         });
    EXPECT_TRUE(hinted);
    EXPECT_TRUE(services::SettingsService::get<bool>(services::SettingsService::Setting::HAS_RECIEVED_INSTRUCTIONS, false));

    EXPECT_EQ(heard["death.player-01"], 1) << trackText();
    EXPECT_EQ(wavesAtDeath, 3) << trackText();
    EXPECT_EQ(heard["waveComplete"], 3) << trackText();
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->wavesCompleted, 3);
    EXPECT_TRUE(level()->hasEnded());
    EXPECT_EQ(game->scenes().overlay() ? game->scenes().overlay()->sceneName() : "", levels::SURVIVAL_RESULTS_OVERLAY);

    // A fresh record after every wave, the last one standing.
    EXPECT_EQ(heard[std::string(utils::EventNames::LEVEL_HIGHEST_WAVE_COMPLETED)], 3);
    EXPECT_EQ(services::SurvivalLevelManagement::shared().getSurvivalHighestWaveCompleted(1), std::optional<int>(3));
    EXPECT_TRUE(level()->newRecord);
    // The gems he ran over are in the counter and saved.
    ASSERT_NE(level()->gemCounter, nullptr);
    EXPECT_GT(level()->gemCounter->getGemCount(), 0);
    EXPECT_EQ(services::InventoryService::get(services::InventoryService::Item::GEM), level()->gemCounter->getGemCount());
}

}  // namespace
