// Level 1-11 played by its replay through Scarecrow Alley: the hero follows the alley up the first
// bend, along the high alley, down the second bend and out through the gate yard, firing carrots
// ahead.
// On documents as the levels before leave them: bacon in the second slot and carrots, current,
// in the third. About 700 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 700;

TEST_F(FarmReplay, ScarecrowAlleyIsWonByItsExitAtTheEndOfTheAlley) {
    playLevel(11, FRAMES);
    expectWonByTheExit(11);
}

}  // namespace
