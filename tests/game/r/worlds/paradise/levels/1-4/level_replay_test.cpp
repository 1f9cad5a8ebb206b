// Level 1-4 played by its replay: the hero runs the north lane firing bacon at the Vido
// Enthusiasts, cuts south through the gathering in the clearing and leaves by the east yard.
// About 780 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 780;

TEST_F(FarmReplay, TheCornfieldRunGoesDownTheLanesThroughTheGatheringAndOutOfTheEastYard) {
    playLevel(4, FRAMES);
    expectWonByTheExit(4);
}

}  // namespace
