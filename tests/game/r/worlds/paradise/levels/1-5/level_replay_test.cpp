// Level 1-5 played by its replay twice on one documents folder: the hero walks the orchard's ring
// road and its crossing past the patrols to the exit. The first win opens level 6 and with it
// survival mode, and a toast says so with the survival picture; the second win, level 6 being
// open already, shows no such toast. About 750 frames a play.
#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "r/worlds/paradise/levels/1-5/level.h"
#include "scripts/scenes/game_type.h"

namespace {

using farmreplay::FarmReplay;
namespace level1_5 = levels::paradise::level1_5;

constexpr int FRAMES = 750;

TEST_F(FarmReplay, TheFirstWinOfTheOrchardOpensSurvivalWithAToastAndTheSecondWinShowsNone) {
    std::optional<double> toastImage;
    bool lockedWhenWon = false;
    const auto watch = [&](int) {
        if (!toastImage) toastImage = farmreplay::survivalToastImageWidth();
        if (heard[std::string(utils::EventNames::CALLBACK_EXIT)] == 0) lockedWhenWon = !scenes::survivalUnlocked();
    };
    playLevel(5, FRAMES, watch);
    EXPECT_TRUE(lockedWhenWon) << "survival was open before the win";
    expectWonByTheExit(5);
    EXPECT_EQ(toastImage, std::optional<double>(level1_5::SURVIVAL_IMAGE_SIZE));
    EXPECT_TRUE(scenes::survivalUnlocked());

    // Again from the start, on the same documents.
    game.reset();
    h.reset();
    listening.clear();
    heard.clear();
    track.str("");
    toastImage.reset();
    playLevel(5, FRAMES, watch);
    expectWonByTheExit(5, 2);
    EXPECT_EQ(toastImage, std::nullopt);
}

}  // namespace
