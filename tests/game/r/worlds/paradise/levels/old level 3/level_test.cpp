// The spare "old level 3" plays with a hero of 20 hit points.
#include <gtest/gtest.h>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/old level 3/level.h"
#include "scripts/controls/health_bar.h"
#include "scripts/engine/damageable.h"

namespace {

using OldLevel3 = leveltest::LevelGame;

TEST_F(OldLevel3, TheHeroHasTwentyHitPointsAndHisBarShowsTwentyOfTwenty) {
    beginCampaign(levels::paradise::old_level_3::params());
    h->runtime().setDrawFrames(false);
    enterAndPlay();
    ASSERT_FALSE(engine::World::isPaused());
    const engine::Damageable* life = hero()->damageable();
    EXPECT_EQ(life->getHps(), 20);
    // The total is optional, so an unset one fails this line as surely as a wrong number.
    EXPECT_EQ(life->getTotalHps(), std::optional<double>(20));
    // The bar is checked apart from the hero: one still built for 100 would fail here even with
    // the hero at 20.
    const controls::HealthBar& bar = *level().playerHealthBar;
    EXPECT_EQ(bar.getTotalHealth(), 20);
    // The labels are compared as exact text, so "20.0" would fail.
    EXPECT_EQ(bar.display.current->getText(), "20");
    EXPECT_EQ(bar.display.total->getText(), "20");
}

}  // namespace
