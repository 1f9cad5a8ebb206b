// The campaign's results over a stand-in level: the lines, score, stars and reward it shows, the
// statistics and high score it stores at once, the gems it flies into the level's counter before
// its buttons show, and where each button and the back key lead (through the after-level popup),
// the world's ending included.
#include "scripts/overlays/campaign_level_complete.h"

#include <gtest/gtest.h>

#include "game/scripts/overlays/results_game.h"
#include "scripts/components/assertion.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/world.h"
#include "scripts/services/after_level_popup.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"
#include "scripts/services/stats.h"
#include "scripts/services/strings.h"
#include "scripts/utils/event_bus.h"

namespace {

using resultstest::ResultsGame;
using services::LevelManagement;
using services::StatsService;

struct CampaignResults : ResultsGame {
    // What the flavour has done before the overlay: this play's win counted.
    void win(int world, int level) { LevelManagement::shared().incrementLevelWonCount(world, level); }
    // Records shots and hits one at a time for a single weapon, before the overlay is shown;
    // fire(10, 6) gives the 6/10 that the accuracy line displays.
    void fire(int shots, int hits) {
        for (int k = 0; k < shots; ++k) StatsService::shared().recordPlusOne(StatsService::Type::FIRED, "pewpew-01");
        for (int k = 0; k < hits; ++k) StatsService::shared().recordPlusOne(StatsService::Type::HIT, "pewpew-01");
    }
    // Reads through campaign(), so it may be called only once showCampaign has put the overlay up.
    const overlays::CampaignResultsParts& parts() { return campaign()->parts(); }
    // Next is left out on purpose, because it is null after a lost level and could not be asked.
    bool buttonsVisible() { return parts().replay->isVisible() && parts().menu->isVisible(); }
};

TEST_F(CampaignResults, AWinShowsItsScoreStarsAndRewardAndPaysTheGemsBeforeTheButtons) {
    begin();
    win(1, 1);
    fire(10, 6);
    levels::LevelResult result{.worldIndex = 1, .levelIndex = 1, .won = true, .startingEnemies = 10, .killedEnemies = 8,
                               .totalHps = 100, .remainingHps = 45, .playTime = 125000};
    result.gemCounter = controls::GemCounter::create();
    // Taken before the overlay appears, so the steps below are times measured from one start and
    // do not add up rounding from step to step.
    const double shown = now();
    showCampaign(result);
    ASSERT_NE(campaign(), nullptr);
    EXPECT_TRUE(engine::World::isPaused());
    EXPECT_EQ(StatsService::getTotalStats()["fired"]["pewpew-01"], 10) << "the level's counters join the totals at once";

    EXPECT_EQ(parts().caption->getText(), services::StringsService::getString("phrases.youWon"));
    // The score averages enemies, accuracy and hit points. Enemies give 80 and hit points 45, so
    // 75 takes an accuracy of 100: (80 + 100 + 45) / 3. The 60% on the line is therefore not the
    // figure that enters the score.
    EXPECT_DOUBLE_EQ(parts().score, 75.0);
    EXPECT_EQ(parts().stars, 3);
    EXPECT_EQ(parts().reward, 150);
    EXPECT_EQ(parts().column->gemsAmount->getText(), "150");
    EXPECT_EQ(parts().column->score, nullptr) << "the score line is for development builds";
    ASSERT_EQ(parts().column->lines.size(), 4u);
    EXPECT_EQ(parts().column->lines[0].value->getText(), "(60%)") << "accuracy shows its own percentage";
    EXPECT_EQ(parts().column->lines[0].fraction->getText(), "6/10");
    EXPECT_EQ(parts().column->lines[3].value->getText(), "2m5s");
    // Checked before any step is made: the high score is stored when the overlay is shown, not
    // when the animation ends.
    EXPECT_EQ(LevelManagement::shared().getHighScore(1, 1), 75.0);

    // The stars land one every 800 ms; the 150 gems (a hundred and five tens) leave one every 200 ms
    // from 1000 ms on and fly 1000 ms each: the buttons wait for the last one, at 3000 ms.
    EXPECT_FALSE(buttonsVisible());
    // Two stars are filled by 850 ms, the first at the start and the second at 800; the third
    // follows at 1600.
    stepTo(shown + 850);
    EXPECT_EQ(parts().column->filled.size(), 2u);
    // Once the lines are in place, the column stacks the stars, then the gems, under them.
    const overlays::ResultsColumn& column = *parts().column;
    EXPECT_NEAR(column.starRow->getTop(), column.lines.back().layout->getBottom() + 10, 1e-6);
    EXPECT_NEAR(column.gemsAmount->getParent()->getTop(), column.starRow->getTop() + overlays::ResultsColumnLook::STAR_SIZE, 1e-6);
    // Six gems leave between 1000 and 2000 ms, so the last lands at 3000. The checks at 2900 and
    // 3100 stand on either side of that moment.
    stepTo(shown + 2900);
    EXPECT_FALSE(buttonsVisible()) << "gems still in the air";
    EXPECT_EQ(parts().column->filled.size(), 3u);
    stepTo(shown + 3100);
    EXPECT_TRUE(buttonsVisible());
    ASSERT_NE(parts().next, nullptr);
    EXPECT_TRUE(parts().next->isVisible());
    // The overlay pays into the same counter object that result holds, which is why the test can
    // read the count from its own copy.
    EXPECT_DOUBLE_EQ(result.gemCounter->getGemCount(), 150);
    EXPECT_DOUBLE_EQ(services::InventoryService::get(services::InventoryService::Item::GEM), 150) << "saved once the last gem arrived";
    ASSERT_NE(campaign()->focusManager(), nullptr);
    EXPECT_EQ(campaign()->focusManager()->size(), 4u) << "Next, Replay, Menu, Survey";
    EXPECT_FALSE(campaign()->focusManager()->isSuspended());
}

// Two ways to have no gems to fly: nowhere to send them, or none earned. In both the buttons wait
// one second, which the checks at 990 and 1040 ms enclose.
TEST_F(CampaignResults, WithoutACounterOrAnyRewardTheButtonsShowAfterOneSecond) {
    const struct {
        const char* name;
        bool counter;
        double remainingHps;
    } cases[] = {{"no gem counter", false, 100}, {"a reward of 0 (no star)", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        win(1, 1);
        levels::LevelResult result = resultstest::perfectWin(1, 1);
        result.remainingHps = c.remainingHps;
        // The second case beats 0 of 10 enemies with no hit points left. With no shot fired
        // accuracy still counts 100, so the score is (0 + 100 + 0) / 3 = 33.3, which earns no
        // star.
        result.startingEnemies = c.counter ? 10 : 4;
        result.killedEnemies = c.counter ? 0 : 4;
        if (c.counter) result.gemCounter = controls::GemCounter::create();
        const double shown = now();
        showCampaign(result);
        stepTo(shown + 990);
        EXPECT_FALSE(buttonsVisible());
        stepTo(shown + 1040);
        EXPECT_TRUE(buttonsVisible());
        if (c.counter) {
            EXPECT_DOUBLE_EQ(result.gemCounter->getGemCount(), 0);
        }
        // All passes share one fixture, so the game, the harness and the recorded arrivals and
        // builds are cleared by hand before the next begin.
        game.reset();
        h.reset();
        arrivals.clear();
        levelBuilds = 0;
    }
}

// With every enemy beaten and no shot fired, 25 hit points score (100 + 100 + 25) / 3 = 75 and 70
// score 90. Against a stored 75 the first is equal, which must neither replace the score nor raise
// the event.
TEST_F(CampaignResults, OnlyAStrictlyHigherScoreBecomesTheHighScoreWonOrLost) {
    const struct {
        const char* name;
        int level;
        std::optional<double> stored;
        bool won;
        double remainingHps;  // with every enemy beaten and no shot fired: (100 + 100 + hp) / 3
        double expected;
        int events;
    } cases[] = {
        {"the first score is kept", 3, std::nullopt, true, 25, 75, 1},
        {"an equal score changes nothing", 4, 75, true, 25, 75, 0},
        {"a lower score changes nothing", 5, 90, true, 25, 90, 0},
        {"a lost level's better score is kept", 6, 50, false, 70, 90, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        if (c.stored) LevelManagement::shared().recordHighScore(1, c.level, *c.stored);
        // Counting starts only after the stored score is recorded, so an event from that setup is
        // not taken for one from the overlay.
        int events = 0;
        const platform::Subscription listening =
            utils::EventBus::shared().registerListener("level.highScore", [&events](const utils::EventArgs&) { ++events; });
        if (c.won) win(1, c.level);
        levels::LevelResult result = resultstest::perfectWin(1, c.level);
        result.won = c.won;
        result.remainingHps = c.remainingHps;
        showCampaign(result);
        EXPECT_EQ(LevelManagement::shared().getHighScore(1, c.level), c.expected);
        EXPECT_EQ(events, c.events);
        game.reset();
        h.reset();
    }
}

TEST_F(CampaignResults, ALossShowsItsCaptionPaysHalfAndOffersNoNext) {
    begin();
    levels::LevelResult result = resultstest::perfectWin(1, 1);
    result.won = false;
    result.lostCaption = services::StringsService::getString("phrases.tooManyPigletsDied");
    result.remainingHps = 50;  // (100 + 100 + 50) / 3 = 83.3: three stars
    showCampaign(result);
    EXPECT_EQ(parts().caption->getText(), services::StringsService::getString("phrases.tooManyPigletsDied"));
    EXPECT_EQ(parts().stars, 3);
    // Three stars paid 150 after a win; the same three after a loss pay half of it.
    EXPECT_EQ(parts().reward, 75);
    EXPECT_EQ(parts().next, nullptr);
    // Without a gem counter the buttons show after one second, and the focus list is read after
    // that.
    stepMs(1100);
    EXPECT_EQ(campaign()->focusManager()->size(), 3u) << "Replay, Menu, Survey";
}

// Where each way out leads: the stand-in choosers record their parameters.
TEST_F(CampaignResults, EachButtonAndTheBackKeyLeadWhereTheyShould) {
    enum class Way { MENU, REPLAY, NEXT, BACK };
    const struct {
        const char* name;
        int world, level;
        bool won;
        Way way;
        std::string scene;
        // An empty value means the case has nothing to check there, not that the parameter must be
        // empty. Where set, unlocked is one past the level just won: winning level 2 gives 3.
        std::optional<int> chooserWorld, unlocked, startingWorld;
    } cases[] = {
        {"Menu goes to the title", 1, 2, true, Way::MENU, SceneCommon::TITLE_SCENE},
        {"Replay builds the level again", 1, 2, false, Way::REPLAY, resultstest::LEVEL_SCENE},
        {"Next opens the world's levels on the next one", 1, 2, true, Way::NEXT, SceneCommon::LEVEL_CHOOSER_SCENE, 1, 3},
        {"Next after a world without an ending shows the next world", 4, 9, true, Way::NEXT, SceneCommon::WORLD_CHOOSER_SCENE,
         std::nullopt, std::nullopt, 5},
        {"the back key after a win is Next", 1, 4, true, Way::BACK, SceneCommon::LEVEL_CHOOSER_SCENE, 1, 5},
        {"the back key after a loss is Menu", 1, 4, false, Way::BACK, SceneCommon::TITLE_SCENE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        services::SettingsService::save(services::SettingsService::Setting::HAS_REVIEWED, true);  // no review request on the way
        if (c.won) win(c.world, c.level);
        levels::LevelResult result = resultstest::perfectWin(c.world, c.level);
        result.won = c.won;
        showCampaign(result);
        stepMs(1100);
        switch (c.way) {
            case Way::MENU: press(parts().menu); break;
            case Way::REPLAY: press(parts().replay); break;
            case Way::NEXT: press(parts().next); break;
            case Way::BACK: pressBack(); break;
        }
        // Time for the change of scene to finish; scene() and the overlay are read only
        // afterwards.
        stepMs(400);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(scenes().overlay(), nullptr);
        // begin builds the level once, so a replay makes it two and the other ways leave it at
        // one.
        EXPECT_EQ(levelBuilds, c.way == Way::REPLAY ? 2 : 1);
        if (c.chooserWorld) {
            // An assertion and not an expectation, since arrivals[0] is read next and would not
            // exist in an empty list.
            ASSERT_EQ(arrivals.size(), 1u);
            // Casting to the wrong parameter type throws, so this line also checks that the right
            // chooser was given its own kind of parameters.
            const auto& params = std::any_cast<const scenes::LevelChooserParams&>(arrivals[0].params);
            EXPECT_EQ(params.worldIndex, c.chooserWorld);
            EXPECT_EQ(params.unlockedLevelIndex, c.unlocked);
            EXPECT_FALSE(params.levelIndex.has_value());
        }
        if (c.startingWorld) {
            ASSERT_EQ(arrivals.size(), 1u);
            EXPECT_EQ(std::any_cast<const scenes::WorldChooserParams&>(arrivals[0].params).startingWorldIndex, c.startingWorld);
        }
        game.reset();
        h.reset();
        arrivals.clear();
        levelBuilds = 0;
    }
}

TEST_F(CampaignResults, NoWayOutRunsBeforeTheRewardIsPaidNorTwice) {
    begin();
    win(1, 2);
    showCampaign(resultstest::perfectWin(1, 2));
    // Pressed before the first second is over, while the buttons are still hidden.
    pressBack();
    stepMs(500);
    EXPECT_EQ(arrivalsAt(SceneCommon::LEVEL_CHOOSER_SCENE), 0u) << "the back key is not live before the buttons";
    stepMs(600);
    ASSERT_TRUE(buttonsVisible());
    // Two presses in one frame: the first leaves, the second finds nothing to do.
    const platform::Rect r = parts().next->getLayout()->display.primaryObject->contentBounds();
    h->tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
    h->pressKey(resultstest::DESKTOP_BACK_KEY);
    stepMs(400);
    // One arrival in all: the early back key was dropped and not kept for later, and of the two
    // presses in one frame only one counted.
    EXPECT_EQ(arrivalsAt(SceneCommon::LEVEL_CHOOSER_SCENE), 1u);
}

TEST_F(CampaignResults, TheBackKeyThatSkipsTheWorldsEndingReachesTheWorldChooserOnce) {
    begin();
    services::SettingsService::save(services::SettingsService::Setting::HAS_REVIEWED, true);
    // Level 16 closes world 1, so Next has an ending to play before it can leave.
    win(1, 16);
    showCampaign(resultstest::perfectWin(1, 16));
    stepMs(1100);
    press(parts().next);
    ASSERT_TRUE(engine::CutScene::isPlaying()) << "world 1 ends with its ending over the results";
    EXPECT_TRUE(campaign()->focusManager()->isSuspended());
    // The navigation is held back while the ending plays; nothing has been recorded yet.
    EXPECT_EQ(arrivals.size(), 0u);

    // This press ends the cut scene, and the held navigation then runs by itself to the world
    // chooser, starting at world 2.
    pressBack();
    stepMs(400);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_EQ(arrivalsAt(SceneCommon::WORLD_CHOOSER_SCENE), 1u);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(std::any_cast<const scenes::WorldChooserParams&>(arrivals[0].params).startingWorldIndex, 2);
    // A further back key must not repeat the navigation, so the count stays at one.
    pressBack();
    stepMs(400);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(CampaignResults, ANavigationWaitsForTheReviewRequestToClose) {
    begin();
    // HAS_REVIEWED is not saved here, unlike in the tests above, so leaving world 2 brings up the
    // request.
    win(2, 1);
    showCampaign(resultstest::perfectWin(2, 1));
    stepMs(1100);
    press(parts().menu);
    const services::AfterLevelPopup::ReviewScreen* review = services::AfterLevelPopup::shownReviewScreen();
    ASSERT_NE(review, nullptr) << "the first level end past 1-5 asks for a review";
    // The menu press is remembered, not lost: the level stays until the request is answered, and
    // then the title opens without another press.
    EXPECT_EQ(scene(), resultstest::LEVEL_SCENE);
    press(review->notRightNow);
    stepMs(400);
    EXPECT_EQ(scene(), SceneCommon::TITLE_SCENE);
    EXPECT_EQ(services::AfterLevelPopup::shownReviewScreen(), nullptr);
}

TEST_F(CampaignResults, TheSurveyTakesTheBackKeyWhileOpenAndIsMarkedTakenOnceSubmitted) {
    begin();
    win(1, 1);
    showCampaign(resultstest::perfectWin(1, 1));
    stepMs(1100);
    press(parts().survey);
    // Kept so that this survey can still be asked after it closes and compared with the one opened
    // later.
    const controls::SurveyPtr survey = campaign()->survey();
    ASSERT_NE(survey, nullptr);
    EXPECT_TRUE(survey->isShown());
    // The results' own buttons are out of reach while the survey lies over them, and closing it
    // must give them back.
    EXPECT_TRUE(campaign()->focusManager()->isSuspended());
    // Five results exist before anything is answered, so the list follows the questions and not
    // the replies.
    EXPECT_EQ(survey->getResults().size(), 5u);

    pressBack();
    stepMs(100);
    EXPECT_FALSE(survey->isShown()) << "the back key closes the survey";
    EXPECT_EQ(scene(), resultstest::LEVEL_SCENE) << "and does not leave the results";
    EXPECT_FALSE(campaign()->focusManager()->isSuspended());

    press(parts().survey);
    ASSERT_NE(campaign()->survey(), survey) << "each opening builds a new survey";
    const controls::SurveyDisplay& shown = campaign()->survey()->display();
    // Buckets count from 0, so this is the third one of the first question. One answer is given
    // before submitting.
    const platform::Rect star = shown.answers[0].rating->display.ratingBucks[2].layout->display.primaryObject->contentBounds();
    h->tap((star.xMin + star.xMax) / 2, (star.yMin + star.yMax) / 2);
    h->step();
    press(shown.submit);
    EXPECT_FALSE(campaign()->survey()->isShown());
    EXPECT_FALSE(parts().survey->isVisible());
    // The default is false, so this holds only if submitting really stored the mark on the level.
    EXPECT_EQ(LevelManagement::shared().getLevel(1, 1).value("surveyTaken", false), true);
}

// The setting asks for the survey, but a level already marked as taken overrules it. An open
// survey is seen in two ways, by its object and by the suspended focus, and both must agree with
// the case.
TEST_F(CampaignResults, TheSurveyOpensByItselfOnlyWhenAskedForAndNotYetTaken) {
    const struct {
        const char* name;
        bool autoSurvey, taken;
        bool opens;
    } cases[] = {{"asked for", true, false, true}, {"not asked for", false, false, false}, {"already taken", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        services::SettingsService::save(services::SettingsService::Setting::AUTO_SURVEY, c.autoSurvey);
        // Marked before the overlay is shown, so it meets the level in the state a submitted
        // survey leaves behind.
        if (c.taken) LevelManagement::shared().surveyTaken(1, 1);
        win(1, 1);
        showCampaign(resultstest::perfectWin(1, 1));
        stepMs(1100);
        EXPECT_EQ(campaign()->survey() != nullptr, c.opens);
        EXPECT_EQ(campaign()->focusManager()->isSuspended(), c.opens);
        game.reset();
        h.reset();
    }
}

TEST_F(CampaignResults, TheIndicesAreRequired) {
    // Each result sets one index and leaves the other unset, so the message has to name the one
    // that is absent.
    const std::pair<levels::LevelResult, const char*> cases[] = {
        {{.levelIndex = 1}, "worldIndex is a required param for the win overlay."},
        {{.worldIndex = 1}, "levelIndex is a required param for the win overlay."}};
    for (const auto& [result, message] : cases) {
        begin();
        try {
            showCampaign(result);
            // Reached only if the overlay accepted the result; without it a missing check would
            // pass in silence.
            ADD_FAILURE() << "shown without " << message;
        } catch (const components::AssertionError& e) {
            EXPECT_STREQ(e.what(), message);
        }
        game.reset();
        h.reset();
    }
}

}  // namespace
