// Level 1-13 played by its replay through the Hay Bale Maze: the hero finds his way from the
// south-west corner through the crossings to the exit in the north-east, firing carrots ahead.
// On documents as the levels before leave them: bacon in the second slot and carrots, current,
// in the third. About 700 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 750;

TEST_F(FarmReplay, TheHayBaleMazeIsWonByItsExitInTheFarCorner) {
    playLevel(13, FRAMES);
    expectWonByTheExit(13);
}

}  // namespace
