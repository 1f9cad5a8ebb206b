// The after-level popup: the review rule (never on OUYA, after the player reviewed, for world 1
// up to level 5, for two waves or fewer, nor while the counter runs), the counter over several
// level ends, the review screen's two buttons, and the navigation run exactly once either way.
#include "scripts/services/after_level_popup.h"

#include <gtest/gtest.h>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/services/build_settings.h"
#include "scripts/services/settings.h"
#include "scripts/utils/screen.h"

namespace {

namespace Popup = services::AfterLevelPopup;
namespace Settings = services::SettingsService;

// A row names the fields it is about and leaves the rest at their defaults. The pairs sit on the
// limits: level 5 against 6 in world 1, and 2 waves against 3. A counter of 1 still blocks, while
// one below 0 does not.
TEST(ReviewRule, WhoMayBeAskedForAReview) {
    const struct {
        const char* name;
        Popup::ReviewCase levelEnd;
        bool asks;
    } cases[] = {
        {"world 1, level 5", {.worldIndex = 1, .levelIndex = 5}, false},
        {"world 1, level 6", {.worldIndex = 1, .levelIndex = 6}, true},
        {"world 2, level 1", {.worldIndex = 2, .levelIndex = 1}, true},
        {"survival, 2 waves", {.wavesCompleted = 2}, false},
        {"survival, 3 waves", {.wavesCompleted = 3}, true},
        {"survival, 0 waves", {.wavesCompleted = 0}, false},
        {"neither indices nor waves", {}, false},
        {"on OUYA", {.ouya = true, .worldIndex = 2, .levelIndex = 1}, false},
        {"after reviewing", {.hasReviewed = true, .worldIndex = 2, .levelIndex = 1}, false},
        {"while the counter runs", {.worldIndex = 2, .levelIndex = 1, .counter = 1}, false},
        {"the counter run out below 0", {.worldIndex = 2, .levelIndex = 1, .counter = -3}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Popup::mayAskForReview(c.levelEnd), c.asks) << c.name;
}

// Plays level ends against a running game and counts the navigations. Call begin first: levelEnd
// uses the parent made there and the dialogs of the started game.
struct AfterLevelPopupTest : menutest::MenuGame {
    std::shared_ptr<components::AbsoluteLayout> parent;
    int navigations = 0;

    void begin(const char* profile = "desktop") {
        start(profile);
        parent = components::AbsoluteLayout::create();
    }
    // Returns whether the review was asked for. An ordinary level gives world and level, a
    // survival level gives the waves and leaves the other two empty.
    bool levelEnd(std::optional<int> world, std::optional<int> level, std::optional<int> waves = {}) {
        return Popup::show({.callback = [this] { ++navigations; },
                            .parent = parent,
                            .worldIndex = world,
                            .levelIndex = level,
                            .wavesCompleted = waves,
                            .rateApp = &game->dialogs().rateApp});
    }
    void tapButton(const controls::ButtonPtr& button) {
        // Taps the middle of the button as drawn: bounds from 100 to 250 give x = 175.
        const platform::Rect r = button->getLayout()->display.primaryObject->contentBounds();
        h->tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
        h->step();
    }
};

TEST_F(AfterLevelPopupTest, TheFirstEligibleEndAsksThenFiveEndsPassBeforeTheNext) {
    begin();
    // Ends that rule the request out still count down.
    std::vector<bool> asked;
    std::vector<int> counters;
    // The ends in world 1 are too early for a request, yet they count: {1, 3} takes the counter
    // from 4 to 3. The request at {2, 1} sets it to 5, the next five ends bring it to 0, and {2,
    // 6} asks again.
    const std::pair<int, int> ends[] = {{1, 2}, {2, 1}, {2, 2}, {1, 3}, {2, 3}, {2, 4}, {2, 5}, {2, 6}};
    for (const auto& [world, level] : ends) {
        asked.push_back(levelEnd(world, level));
        // Closes the review screen when one is shown. Its navigation is held until then, so
        // without this tap the total below would fall short of 8.
        if (const Popup::ReviewScreen* review = Popup::shownReviewScreen()) tapButton(review->notRightNow);
        counters.push_back(Popup::counter());
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false, false, false, false, false, true}));
    // The first end leaves -1: the counter goes on falling below 0 while no request sets it back
    // to 5.
    EXPECT_EQ(counters, (std::vector<int>{-1, 5, 4, 3, 2, 1, 0, 5}));
    EXPECT_EQ(navigations, 8) << "each end navigates once; ads are off on the desktop";
    EXPECT_FALSE(Settings::get<bool>(Settings::Setting::HAS_REVIEWED, false)) << "not right now stores nothing";
}

TEST_F(AfterLevelPopupTest, TheReviewScreenHoldsTheNavigationUntilItCloses) {
    begin();
    EXPECT_TRUE(levelEnd(std::nullopt, std::nullopt, 3));
    const Popup::ReviewScreen* review = Popup::shownReviewScreen();
    ASSERT_NE(review, nullptr);
    // The popup is up and the callback has not run; closing the screen is what lets the player
    // move on.
    EXPECT_EQ(navigations, 0);
    namespace Screen = utils::Screen;
    // The two buttons stand 20 to either side of the middle of the screen, which leaves a gap of
    // 40 between them.
    EXPECT_NEAR(review->review->getRight(), Screen::width() / 2 - 20, 1e-6);
    EXPECT_NEAR(review->notRightNow->getLeft(), Screen::width() / 2 + 20, 1e-6);
    EXPECT_NEAR(review->review->display.up->getWidth(), 150, 1e-6);
    EXPECT_LE(review->review->label->getWidth(), 150) << "the caption fits its button";
    EXPECT_NEAR(review->notRightNow->getTop(), Screen::height() - 45, 1e-6);
    EXPECT_EQ(review->focusManager->size(), 2u);

    h->step();
    h->pressKey("Backspace");
    h->step();
    EXPECT_EQ(Popup::shownReviewScreen(), nullptr) << "the back key says not right now";
    EXPECT_EQ(navigations, 1);
    // Leaving with the back key closes the screen and navigates, but must not send the player to
    // the store.
    EXPECT_TRUE(game->dialogs().rateApp.requests().empty());
}

TEST_F(AfterLevelPopupTest, ReviewingOpensTheStoreAndStopsEveryLaterRequest) {
    begin();
    EXPECT_TRUE(levelEnd(3, 1));
    tapButton(Popup::shownReviewScreen()->review);
    EXPECT_EQ(navigations, 1);
    EXPECT_TRUE(Settings::get<bool>(Settings::Setting::HAS_REVIEWED, false));
    // An ASSERT, since the first request is read next.
    ASSERT_EQ(game->dialogs().rateApp.requests().size(), 1u);
    const platform::RateAppRequest& request = game->dialogs().rateApp.requests()[0].request;
    EXPECT_EQ(request.iOSAppId, services::BuildSettings::get(services::BuildSettings::IOS_STORE_ID));
    EXPECT_EQ(request.androidStores, (std::vector<std::string>{"google", "amazon"}));
    // Seven ends are more than the five that the counter holds back, so by the last of them the
    // counter alone would allow a request. The stored review is what still refuses it.
    for (int k = 0; k < 7; ++k) EXPECT_FALSE(levelEnd(3, 2)) << "after " << k + 1 << " more ends";
    // One navigation from the reviewed end and seven from the ends without a popup.
    EXPECT_EQ(navigations, 8);
}

TEST_F(AfterLevelPopupTest, OuyaNeverAsks) {
    begin("ouya");
    // World 2, level 1 asks at once on the desktop, and seven ends outlast the counter, so neither
    // the level nor the counter explains the refusals.
    for (int k = 0; k < 7; ++k) EXPECT_FALSE(levelEnd(2, 1));
    EXPECT_EQ(Popup::shownReviewScreen(), nullptr);
}

}  // namespace
