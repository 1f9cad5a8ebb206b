// Level 1-14 played by its replay through the Tractor Yard: the hero crosses from the meadow gate
// along the south of the yard to the exit corner, firing carrots at the Enthusiasts there.
// On documents as the levels before leave them: bacon in the second slot and carrots, current,
// in the third. About 700 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 700;

TEST_F(FarmReplay, TheTractorYardIsWonByItsExitInTheSouthEastCorner) {
    playLevel(14, FRAMES);
    expectWonByTheExit(14);
}

}  // namespace
