// Replays of the switch test and x-1, whose level scripts act on what the player turns and
// where he walks.
#include "game/r/worlds/testering/levels/replay_game.h"

namespace {

using replaytest::Replay;
using replaytest::TESTERING;

TEST_F(Replay, TheSwitchTestTurnsItsThreeSwitchesNineEnthusiastsStandAtTheirCornerAndTheExitWins) {
    play(TESTERING + "switch_test/switch_test", "switch_test.jsonl", 900,
         {"switch.spawn1.triggered", "switch.spawn2.triggered", "switch.spawn3.triggered"});
    for (const char* name : {"switch.spawn1.triggered", "switch.spawn2.triggered", "switch.spawn3.triggered"})
        EXPECT_EQ(heard[name], 1) << name << "; " << trackText();
    EXPECT_EQ(livingNear("mob-01", -250, -250, 120), 9) << trackText();
    expectWon();
}

// The crate pushed onto the plate holds the first gate open; the swarms cut the hero off in the
// hall, where he falls once both gates are open.
TEST_F(Replay, X1OpensBothGatesAndUnleashesEachSwarmOnce) {
    play(TESTERING + "x-1/x-1", "x-1.jsonl", 420, {"switch.gate.down", "callback.area2"});
    EXPECT_EQ(heard["switch.gate.down"], 1) << trackText();
    EXPECT_GE(heard["callback.area2"], 1) << trackText();
    for (const char* gate : {"gate1", "gate2"}) {
        EXPECT_TRUE(subsetShown(std::string(gate) + "open")) << gate << "; " << trackText();
        EXPECT_FALSE(subsetShown(std::string(gate) + "closed")) << gate << "; " << trackText();
    }
    const auto unleashed = [this](const std::string& swarm) {
        int lines = 0;
        for (const std::string& line : logLines)
            lines += line.find("unleashSwarm") != std::string::npos && line.find(swarm) != std::string::npos;
        return lines;
    };
    EXPECT_EQ(unleashed("swarm1"), 1);
    EXPECT_EQ(unleashed("swarm2"), 1);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->won, std::optional<bool>(false)) << trackText();
}

}  // namespace
