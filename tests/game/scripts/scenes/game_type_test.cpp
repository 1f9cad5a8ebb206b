// The game type screen: the squares' size on every screen, survival locked on a fresh install
// (banner, text, no touch, out of the focus ring) and open once level 6 of world 1 is, a square
// pressed by a touch that began on it wherever it lifts, and back to the title by every way.
#include "scripts/scenes/game_type.h"

#include "game/scripts/scenes/chooser_game_fixture.h"
#include "scripts/scenes/title.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/utils/screen.h"

namespace {

using namespace choosertest;
namespace Screen = utils::Screen;

TEST(GameTypeSquare, TheSideIsTheSmallerOfHalfTheWidthAndTheHeightLessTheBottomRow) {
    const struct {
        double width, height, side;
    } cases[] = {{568.9, 320, 245}, {480, 360, 210}, {640, 320, 245}, {400, 400, 170}};
    for (const auto& c : cases) {
        EXPECT_NEAR(scenes::gameTypeSquareSize(c.width, c.height), c.side, 1e-9) << c.width << " x " << c.height;
        // Above the top of the Back button (its top 35 above the bottom), 15 below the centre's margin.
        EXPECT_LE(c.height / 2 - 15 + c.side / 2, c.height - 35 + 1e-9);
    }
}

struct GameType : ChooserGame {
    scenes::GameTypeScene& gameType() { return screen<scenes::GameTypeScene>(); }
    // The focused square's name, or "back".
    std::string focused() {
        const auto& fm = gameType().focusManager();
        if (!fm || !fm->focusIndex()) return "nothing";
        const bool open = !gameType().survival()->locked();
        const char* open3[] = {"campaign", "survival", "back"};
        const char* locked2[] = {"campaign", "back"};
        return open ? open3[*fm->focusIndex() - 1] : locked2[*fm->focusIndex() - 1];
    }
};

TEST_F(GameType, AFreshInstallLocksSurvivalBehindItsBannerAndLeavesItOutOfTheRing) {
    startOnTitle();
    click("buttons.play");
    settle();
    ASSERT_EQ(scene(), "scripts.scenes.game_type");
    const double S = scenes::gameTypeSquareSize(Screen::width(), Screen::height());
    const auto& campaign = gameType().campaign();
    const auto& survival = gameType().survival();
    EXPECT_FALSE(campaign->locked());
    ASSERT_TRUE(survival->locked());
    EXPECT_NEAR(campaign->layout()->getLeft(), Screen::centerX() - 15 - S, 1e-6);
    EXPECT_NEAR(survival->layout()->getLeft(), Screen::centerX() + 15, 1e-6);
    EXPECT_NEAR(survival->layout()->getTop() + S / 2, Screen::centerY() - 15, 1e-6);
    EXPECT_NE(find("images/world_chooser/locked.png"), nullptr);
    ASSERT_NE(find("lockText"), nullptr);

    // A touch on the locked square does nothing.
    const platform::Point s = centreOf("images/game_type/survival.png");
    h->tap(s.x, s.y);
    h->step();
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.game_type");

    // The simulator's keys: campaign, Back, campaign.
    EXPECT_EQ(focused(), "campaign");
    press("Down");
    EXPECT_EQ(focused(), "back");
    press("Down");
    EXPECT_EQ(focused(), "campaign");
    press("Return");
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.world_chooser");
}

TEST_F(GameType, SurvivalOpensWithLevelSixOfWorldOneAndLeadsToItsChooser) {
    startOnTitle();
    services::LevelManagement::shared().unlockLevel(1, 5);
    open(scenes::GAME_TYPE_SCENE);
    EXPECT_TRUE(gameType().survival()->locked()) << "level 5 is not enough";
    services::LevelManagement::shared().unlockLevel(1, 6);
    open(scenes::GAME_TYPE_SCENE);
    ASSERT_FALSE(gameType().survival()->locked());
    EXPECT_EQ(find("lockText"), nullptr);
    for (const char* expected : {"survival", "back", "campaign"}) {
        press("Right");
        EXPECT_EQ(focused(), expected);
    }
    const platform::Point s = centreOf("images/game_type/survival.png");
    h->tap(s.x, s.y);
    h->step();
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.survival_chooser");
    click("buttons.back");
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.game_type") << "the survival chooser's Back leads to the game type screen";
}

TEST_F(GameType, ASquareHeldSitsLowerAndLighterAndIsPressedWhereverTheFingerLifts) {
    startOnTitle();
    open(scenes::GAME_TYPE_SCENE);
    const auto& campaign = gameType().campaign();
    const double top = campaign->layout()->getTop();
    const platform::Point c = centreOf("images/game_type/campaign.png");
    h->touch(platform::TouchPhase::began, c.x, c.y);
    h->step();
    EXPECT_NEAR(campaign->layout()->getTop(), top + 5, 1e-9);
    EXPECT_EQ(std::get<components::ColorList>(*campaign->background()->getColor()), (components::ColorList{255, 255, 255, 192}));
    h->touch(platform::TouchPhase::moved, 5, 5);
    h->step();
    EXPECT_EQ(scene(), "scripts.scenes.game_type") << "moves change nothing";
    h->touch(platform::TouchPhase::ended, 5, 5);  // far outside the square
    h->step();
    EXPECT_NEAR(campaign->layout()->getTop(), top, 1e-9);
    EXPECT_EQ(std::get<components::ColorList>(*campaign->background()->getColor()), (components::ColorList{255, 255, 255, 128}));
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.world_chooser");
}

TEST_F(GameType, TheBackButtonTheBackKeyAndBAllReturnToTheTitle) {
    expectEveryWayBack(scenes::GAME_TYPE_SCENE, scenes::TITLE_SCENE);
}

TEST_F(GameType, APadMovesTheFocusAndAOpensTheCampaign) {
    startOnTitle("ouya", true);
    open(scenes::GAME_TYPE_SCENE);
    EXPECT_EQ(focused(), "campaign");
    // The focus look is the border in the toolkit's focus colour, where the locked square's stays black.
    auto border = [](const std::shared_ptr<scenes::GameTypeSquare>& square) {
        return square->background()->display.primaryObject->strokeColor();
    };
    EXPECT_NE(border(gameType().campaign()), border(gameType().survival()));
    button(DPAD_DOWN);
    EXPECT_EQ(focused(), "back");
    EXPECT_EQ(border(gameType().campaign()), border(gameType().survival()));
    button(DPAD_UP);
    EXPECT_EQ(focused(), "campaign");
    button(A);
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.world_chooser");
}

}  // namespace
