// World 1 played level after level on one documents folder, as a new player meets it: each level
// starts the way its level chooser cell starts it (through its pack record: the intro, then the
// level's own start) and is played by the replay that wins it alone, so what one level leaves
// behind (its win, the next level opened, the instructions seen, bacon in its slot, survival
// opened, carrots in the third slot) is what the next one is played with. Checked from the game's
// state after each level; the last opens world 2 and leaves the player on the world chooser.
// About 22000 frames in all.
#include <optional>
#include <string>
#include <vector>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "scripts/enums.h"
#include "scripts/scenes/game_type.h"
#include "scripts/services/settings.h"
#include "scripts/services/world_mgmt.h"

namespace {

using farmreplay::WORLD;

struct Stage {
    int level;
    const char* replay;
    int frames;
};

// Pack order, each with the replay that wins it.
const std::vector<Stage> STAGES = {
    {1, "1-1.jsonl", 1100},  {2, "1-2.jsonl", 1150},  {3, "1-3-laboratory.jsonl", 1350}, {4, "1-4.jsonl", 780},
    {5, "1-5.jsonl", 750},   {6, "1-6.jsonl", 700},   {7, "1-7.jsonl", 600},            {8, "1-8.jsonl", 2300},
    {9, "1-9.jsonl", 700},   {10, "1-10.jsonl", 2650},   {11, "1-11.jsonl", 700},          {12, "1-12.jsonl", 800},
    {13, "1-13.jsonl", 750}, {14, "1-14.jsonl", 700}, {15, "1-15.jsonl", 3100},         {16, "1-16.jsonl", 2600},
};
constexpr int LAST_LEVEL = 16;

struct WorldPlayThrough : farmreplay::FarmReplay {
    // Ends the running game, keeping the documents, and plays the stage's level in a new one.
    void playStage(const Stage& stage, const std::function<void(int)>& afterFrame) {
        listening.clear();
        game.reset();
        h.reset();
        heard.clear();
        track.str("");
        play(scene(stage.level), stage.replay, stage.frames, {"death.player-01"}, afterFrame);
    }
};

TEST_F(WorldPlayThrough, EveryLevelIsWonInOrderEachOnWhatTheOnesBeforeLeftAndWorldTwoOpens) {
    for (const Stage& stage : STAGES) {
        SCOPED_TRACE("level 1-" + std::to_string(stage.level));
        std::optional<double> survivalToast;
        bool openBefore = true;
        playStage(stage, [&](int frame) {
            if (frame == 1) openBefore = levelOpen(stage.level);
            if (!survivalToast) survivalToast = farmreplay::survivalToastImageWidth();
        });
        EXPECT_TRUE(openBefore) << "the level was not open when its turn came";
        EXPECT_EQ(heard["death.player-01"], 0) << trackText();
        // The last level's replay plays its ending through to the world chooser: its win is read
        // from the progress below.
        if (stage.level < LAST_LEVEL) expectWon();
        if (HasFailure()) return;
        services::LevelManagement& progress = services::LevelManagement::shared();
        EXPECT_EQ(progress.getLevelWonCount(WORLD, stage.level), 1);
        if (stage.level < LAST_LEVEL) {
            EXPECT_TRUE(levelOpen(stage.level + 1));
        }
        EXPECT_EQ(survivalToast.has_value(), stage.level == 5) << "the survival toast shows on 1-5's first win alone";

        namespace Setting = services::SettingsService::Setting;
        EXPECT_TRUE(services::SettingsService::get<bool>(Setting::HAS_RECIEVED_INSTRUCTIONS, false));
        if (stage.level >= 3) {
            const engine::EquipmentPtr bacon = services::gameEquipment().getEquipedItem("ammo2");
            ASSERT_NE(bacon, nullptr) << "bacon left its slot";
            EXPECT_EQ(bacon->getName(), Enums::AmmoName::BACON);
        }
        if (stage.level >= farmreplay::VEGANS_LEVEL) {
            const engine::EquipmentPtr carrot = services::gameEquipment().getEquipedItem("ammo3");
            ASSERT_NE(carrot, nullptr) << "carrots left their slot";
            EXPECT_EQ(carrot->getName(), Enums::AmmoName::CARROT);
        }
        EXPECT_EQ(scenes::survivalUnlocked(), stage.level >= 5);
        EXPECT_EQ(services::WorldManagement::shared().getWorld(2).value("unlocked", false), stage.level == LAST_LEVEL);
    }
    EXPECT_EQ(game->scenes().currentSceneName(), SceneCommon::WORLD_CHOOSER_SCENE) << "the ending leads to the worlds";
}

}  // namespace
