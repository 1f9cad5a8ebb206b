// A boss's bar lines up under the hero's with its caption above it, pushes the Vegan counter
// down while shown and gives its place back when removed; updates after that change nothing.
#include <gtest/gtest.h>

#include "game/scripts/levels/level_game.h"
#include "r/templates/boss_health_bar.h"
#include "scripts/controls/health_bar.h"
#include "scripts/controls/vegan_counter.h"

namespace {

namespace BossHealthBar = levels::templates::BossHealthBar;
using leveltest::LevelGame;

// The look names no opacity; the 192 checked in the fill colour below is added by show.
const BossHealthBar::Look FARMER{.red = 95, .green = 58, .blue = 29, .total = 200, .caption = "The Farmer"};

struct BossBar : LevelGame {
    // The hero's bar is measured from headerLayout, so the layout's own top is added before
    // comparing it with the boss's bar or the Vegan counter.
    double heroBarBottom() { return level().headerLayout->getTop() + level().playerHealthBar->getBottom(); }
    double veganTop() { return level().veganCounter->display.layout->getTop(); }
};

TEST_F(BossBar, ShowsUnderTheHerosBarWithItsCaptionAndTheVeganCounterBelow) {
    beginCampaign();
    enterAndPlay();
    const double veganHome = veganTop();
    EXPECT_DOUBLE_EQ(veganHome, heroBarBottom() + 10);
    BossHealthBar::show(level(), FARMER);
    // This refers to the level's own pointer, which becomes null on removal; whatever is read
    // after that needs the copy taken further down.
    const auto& bar = level().bossHealthBar;
    const auto& caption = level().bossHealthBarText;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(bar->getTotalHealth(), 200);
    EXPECT_EQ(bar->getLeft(), level().playerHealthBar->getLeft());
    EXPECT_EQ(bar->getWidth(), level().playerHealthBar->getWidth());
    EXPECT_NEAR(bar->getTop() - heroBarBottom(), 20, controls::HealthBarConstants::BORDER_WIDTH);
    EXPECT_EQ(bar->display.fill->getColor(), components::ComponentColor(components::ColorList{95, 58, 29, 192}));
    EXPECT_EQ(caption->getText(), "The Farmer");
    EXPECT_DOUBLE_EQ(caption->getLeft(), bar->getLeft());
    EXPECT_DOUBLE_EQ(caption->getBottom(), bar->getTop());
    EXPECT_DOUBLE_EQ(veganTop(), bar->getBottom() + 10);

    BossHealthBar::update(level(), 150);
    EXPECT_EQ(bar->display.current->getText(), "150");

    // The copy shares ownership, so the removed bar outlives the level's pointer and its text can
    // still be read.
    const controls::HealthBarPtr removed = bar;
    BossHealthBar::remove(level());
    EXPECT_EQ(level().bossHealthBar, nullptr);
    EXPECT_EQ(level().bossHealthBarText, nullptr);
    EXPECT_DOUBLE_EQ(veganTop(), veganHome);
    // With no bar left, the update must neither touch the old one, which still reads 150, nor make
    // a new one.
    BossHealthBar::update(level(), 20);
    EXPECT_EQ(removed->display.current->getText(), "150");
    EXPECT_EQ(level().bossHealthBar, nullptr);
    // A second removal must not move the counter up again, past veganHome.
    BossHealthBar::remove(level());
    EXPECT_DOUBLE_EQ(veganTop(), veganHome);
}

TEST_F(BossBar, ALevelWithoutVegansShowsAndRemovesItAlike) {
    levels::LevelParams params = leveltest::arenaParams();
    params.hasVegans = false;
    beginCampaign(std::move(params));
    enterAndPlay();
    // With no counter to move, show and remove must both cope with a null veganCounter.
    ASSERT_EQ(level().veganCounter, nullptr);
    BossHealthBar::show(level(), FARMER);
    ASSERT_NE(level().bossHealthBar, nullptr);
    BossHealthBar::remove(level());
    EXPECT_EQ(level().bossHealthBar, nullptr);
}

}  // namespace
