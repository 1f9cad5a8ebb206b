// Level 1-3 played by its replays on fresh documents: levels 1-1 and 1-2 give the hero nothing to
// carry on, so a fresh install is what a player brings to the barn. Each replay taps through the
// level's intro and skips the pans over the pen and the barn. Checked from the game's state.
#include "game/r/worlds/testering/levels/replay_game.h"
#include "r/worlds/paradise/levels/1-3/level.h"
#include "scripts/controls/ammo.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/equipment.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/utils/documents.h"

namespace {

using levels::paradise::BarnLevel;

constexpr const char* SCENE = "r/worlds/paradise/levels/1-3/level";
const std::string PARADISE_REPLAYS = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/paradise/levels/replays/";

struct BarnReplay : replaytest::Replay {
    BarnReplay() { replays = PARADISE_REPLAYS; }
    int wins() { return services::LevelManagement::shared().getLevelWonCount(1, 3); }
};

// Into the barn, down the trapdoor for the whole laboratory cut scene, then out of the barn as
// the armed hero and east to the exit. About 1350 frames.
TEST_F(BarnReplay, WonThroughTheLaboratoryWithBaconEquippedAndOutByTheExit) {
    engine::EntityHandle firstHero;
    play(SCENE, "1-3-laboratory.jsonl", 1350, {"callback.barn.entrance", "callback.laboratory", "callback.exit"}, [&](int) {
        if (!firstHero && level()) firstHero = level()->playerEntity;
    });
    EXPECT_GE(heard["callback.barn.entrance"], 1) << trackText();
    EXPECT_EQ(heard["callback.laboratory"], 1) << trackText();
    EXPECT_GE(heard["callback.exit"], 1) << trackText();
    expectWon();
    EXPECT_EQ(wins(), 1);

    const platform::Json& saved = utils::Documents::fromJson(services::EQUIPMENT_DOCUMENT);
    EXPECT_EQ(saved["ammo2"]["available"], true) << saved.dump();
    EXPECT_EQ(saved["bacon"]["available"], true) << saved.dump();
    EXPECT_EQ(saved[std::string(services::EQUIPPED_PREFIX) + "ammo2"], "bacon") << saved.dump();
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(level()->playerEntity, firstHero) << "the armed hero is a new one";
    EXPECT_NE(hero(), nullptr);
}

// Bacon from the laboratory first, then the pen patrol shot down from beside the corn: the level
// is won once, as the last Vido Enthusiast of the patrol falls, and its results come 2000 ms later.
// The exit is never reached. About 1800 frames.
TEST_F(BarnReplay, WonByWipingOutThePenPatrol) {
    int lastFellAt = -1, wonAt = -1, resultsAt = -1;
    play(SCENE, "1-3-pen-patrol.jsonl", 1800, {"death.mob-01", "callback.exit"}, [&](int frame) {
        if (lastFellAt < 0 && heard["death.mob-01"] == 4) lastFellAt = frame;
        if (wonAt < 0 && level() && level()->hasEnded()) wonAt = frame;
        if (wonAt >= 0 && resultsAt < 0 && game->scenes().overlay()) resultsAt = frame;
    });
    EXPECT_EQ(heard["death.mob-01"], 4) << trackText();
    EXPECT_EQ(heard["callback.exit"], 0) << trackText();
    expectWon();
    EXPECT_EQ(wins(), 1);
    ASSERT_GE(lastFellAt, 0) << trackText();
    EXPECT_EQ(wonAt, lastFellAt) << "won by the hit that found the patrol gone";
    EXPECT_NEAR(resultsAt - wonAt, 60, 3) << "the results wait 2000 ms";
}

}  // namespace
