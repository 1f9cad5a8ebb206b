// Level 1-7 played by its replay: the hero climbs the hill from the south road, crosses its
// orchard firing at the throwers and goes down to the road's north end. About 600 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 600;

TEST_F(FarmReplay, AppleHillIsClimbedAndLeftByTheRoadsNorthEnd) {
    playLevel(7, FRAMES);
    expectWonByTheExit(7);
}

}  // namespace
