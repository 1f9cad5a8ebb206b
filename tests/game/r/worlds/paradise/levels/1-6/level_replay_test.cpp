// Level 1-6 played by its replay: the hero crosses the meadow's mud pools from the dry path in the
// west to the one in the east, firing as he goes. About 700 frames.
#include "game/r/worlds/paradise/levels/farm_replay.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 700;

TEST_F(FarmReplay, TheMuddyMeadowIsCrossedFiringFromTheWestPathToTheEastPath) {
    playLevel(6, FRAMES);
    expectWonByTheExit(6);
}

}  // namespace
