// The credits: when each entry follows the one before, the last one's rise to the centre that
// ends the roll, pausing and resuming, addresses opened by a touch (during and after the roll),
// and leaving while entries still rise, after which nothing of the screen runs on.
#include "scripts/scenes/credits.h"

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/scenes/options.h"
#include "scripts/scenes/title.h"
#include "scripts/utils/screen.h"

namespace {

namespace Screen = utils::Screen;

struct Credits : menutest::MenuGame {
    scenes::CreditsScene* screen = nullptr;

    // The credits screen over the given entries, entered; its clock starts at `opened`.
    void open(const platform::Json& entries) {
        start();
        toTitle();
        game->scenes().registerScene(scenes::CREDITS_SCENE, [this, entries] {
            return std::make_unique<scenes::CreditsScene>(&game->dialogs().browser, [entries] { return entries; });
        });
        game->scenes().gotoScene(scenes::CREDITS_SCENE);
        opened = now();
        h->step();
        screen = &dynamic_cast<scenes::CreditsScene&>(*game->scenes().currentScene());
    }
    double since() { return now() - opened; }
    // Steps until entry `count` has started rising; the time it took.
    double untilEntries(std::size_t count) {
        while (screen->entries().size() < count && since() < 60000) h->step();
        return since();
    }
    double opened = 0;
};

const platform::Json LINES = {{"lines", {"one", "two", "three"}}};
const platform::Json TITLE = {{"title", "Next"}};

TEST_F(Credits, EachEntryHoldsTheNextBackByItsHeightUnlessItHasASection) {
    const struct {
        const char* what;
        platform::Json first;
        bool byHeight;
    } cases[] = {
        {"only lines", LINES, true},
        {"a section and many lines", {{"section", "Team"}, {"lines", {"a", "b", "c", "d", "e", "f"}}}, false},
        {"no fields at all", platform::Json::object(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(platform::Json::array({c.first, TITLE, TITLE}));
        ASSERT_EQ(screen->entries().size(), 1u);
        const double height = screen->entries()[0]->getHeight();
        if (std::string(c.what) == "no fields at all") {
            EXPECT_EQ(height, 0) << "takes no room";
        }
        const double expected = 2000 + (c.byHeight ? 20 * height : 0);
        EXPECT_NEAR(untilEntries(2), expected, menutest::FRAME_MS + 1e-6);
        game.reset();
        h.reset();
    }
}

TEST_F(Credits, TheLastEntryRisesToTheCentreAndEndsTheRollWithOnlyBackLeft) {
    open(platform::Json::array({TITLE}));
    const components::ComponentPtr entry = screen->entries()[0];
    // One frame into its rise at 38 units a second.
    EXPECT_NEAR(entry->getTop(), Screen::bottom(), 1.5) << "starts just below the visible area";
    stepTo(opened + 7400);
    EXPECT_FALSE(screen->rollComplete());
    EXPECT_GT(entry->getBottom(), Screen::centerY());
    stepTo(opened + 7600);
    EXPECT_TRUE(screen->rollComplete());
    EXPECT_NEAR(entry->getBottom(), Screen::centerY(), 1e-6);
    EXPECT_FALSE(screen->pauseButton()->isValid());
    EXPECT_FALSE(screen->resumeButton()->isValid());
    EXPECT_EQ(screen->focusManager()->focusIndex(), 1u) << "Back has the focus";
    press("Down");
    EXPECT_EQ(screen->focusManager()->focusIndex(), 1u) << "nothing else takes part";
    ASSERT_EQ(screen->entries().size(), 1u) << "the last entry stays";
}

TEST_F(Credits, PauseHoldsEveryRiseAndTheNextEntryUntilResume) {
    open(platform::Json::array({LINES, TITLE, TITLE}));
    stepTo(opened + 1000);
    click("buttons.pause");
    ASSERT_TRUE(screen->paused());
    EXPECT_FALSE(screen->pauseButton()->isVisible());
    EXPECT_TRUE(screen->resumeButton()->isVisible());
    const double top = screen->entries()[0]->getTop();
    const double pausedAt = since();
    stepMs(10000);
    EXPECT_EQ(screen->entries().size(), 1u) << "the next entry waits";
    EXPECT_NEAR(screen->entries()[0]->getTop(), top, 1e-9) << "the entry stands still";
    click("buttons.resume");
    EXPECT_FALSE(screen->paused());
    EXPECT_TRUE(screen->pauseButton()->isVisible());
    const double pause = since() - pausedAt;
    const double expected = 2000 + 20 * screen->entries()[0]->getHeight() + pause;
    EXPECT_NEAR(untilEntries(2), expected, 3 * menutest::FRAME_MS);
}

TEST_F(Credits, TouchingAnAddressOpensItAndPausesOnlyARunningRoll) {
    const std::string address = "https://hogsworth.example/credits";
    open(platform::Json::array({{{"title", "Site"}, {"url", address}}}));
    stepTo(opened + 3000);
    const platform::Rect r = screen->entries()[0]->display.primaryObject->contentBounds();
    // On the address, the entry's last line.
    h->tap(Screen::centerX(), r.yMax - 8);
    h->step();
    EXPECT_TRUE(screen->paused());
    ASSERT_EQ(game->dialogs().browser.requests().size(), 1u);
    EXPECT_EQ(game->dialogs().browser.requests()[0], address);
    click("buttons.resume");
    stepTo(opened + 20000);
    ASSERT_TRUE(screen->rollComplete());
    // After the roll the buttons are gone: the touch opens the address and nothing else.
    const platform::Rect end = screen->entries()[0]->display.primaryObject->contentBounds();
    h->tap(Screen::centerX(), end.yMax - 8);
    h->step();
    EXPECT_FALSE(screen->paused());
    EXPECT_FALSE(screen->resumeButton()->isValid());
    EXPECT_EQ(game->dialogs().browser.requests().size(), 2u);
}

TEST_F(Credits, LeavingWhileEntriesRiseEndsTheirRisesAndTheRoll) {
    open(platform::Json::array({LINES, LINES, LINES, TITLE}));
    stepTo(opened + 5000);
    ASSERT_GE(screen->entries().size(), 2u);
    const std::vector<components::ComponentPtr> rising = screen->entries();
    press("Backspace");
    settle();
    ASSERT_EQ(scene(), scenes::OPTIONS_SCENE);
    std::vector<double> tops;
    for (const components::ComponentPtr& entry : rising) tops.push_back(entry->getTop());
    stepMs(30000);
    // Nothing moved, was removed or was added by the gone screen: its rises and timer ended with it.
    EXPECT_EQ(scene(), scenes::OPTIONS_SCENE);
    for (std::size_t i = 0; i < rising.size(); ++i) EXPECT_EQ(rising[i]->getTop(), tops[i]) << i;
    EXPECT_EQ(h->find("credit4"), nullptr);
}

TEST_F(Credits, TheRealCreditsNameTheTeamAndRollToTheEnd) {
    start();
    toTitle();
    game->scenes().gotoScene(scenes::CREDITS_SCENE);
    h->step();
    auto& credits = dynamic_cast<scenes::CreditsScene&>(*game->scenes().currentScene());
    stepMs(120000);
    EXPECT_TRUE(credits.rollComplete());
    EXPECT_EQ(credits.entries().size(), 1u) << "every other entry has risen out and gone";
}

}  // namespace
