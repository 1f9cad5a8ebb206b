// The spare "old level 2": no level pack names it, so the test registers its scene as a pack
// would reach it, plays it on its own map and walks the hero east along the path into the exit.
#include <gtest/gtest.h>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/old level 2/level.h"
#include "scripts/controls/health_bar.h"

namespace {

using OldLevel2Play = leveltest::LevelGame;

TEST_F(OldLevel2Play, PlaysOnTheEarlierYardWithAFullHeroAndEndsAtItsExit) {
    begin(levels::paradise::old_level_2::build());
    h->runtime().setDrawFrames(false);
    enterAndPlay();
    ASSERT_FALSE(engine::World::isPaused());
    EXPECT_EQ(level().veganCounter, nullptr);
    EXPECT_EQ(level().startingEnemies, 0);
    ASSERT_NE(level().playerHealthBar, nullptr);
    EXPECT_EQ(level().playerHealthBar->getTotalHealth(), 100);

    h->key("D", true);
    for (int frame = 0; frame < 300 && !level().won; ++frame) h->step();
    h->key("D", false);
    EXPECT_EQ(level().won, std::optional<bool>(true)) << "the hero stopped at x " << hero()->x;
}

}  // namespace
