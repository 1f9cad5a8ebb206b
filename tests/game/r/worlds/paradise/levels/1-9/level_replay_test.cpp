// Level 1-9 played by its replay through Duck Pond: the hero walks the south track east, fights up
// the east track past the guards of the exit and leaves in the north-east corner.
// On documents as the levels before leave them: bacon, current, in the second slot. About 700 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 700;

TEST_F(FarmReplay, TheDuckPondIsWonByItsExitPastThePond) {
    playLevel(9, FRAMES);
    expectWonByTheExit(9);
}

}  // namespace
