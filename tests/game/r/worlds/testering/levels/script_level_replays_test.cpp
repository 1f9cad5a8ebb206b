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

}  // namespace
