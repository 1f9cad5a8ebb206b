// The survival run's results: the caption crowned with trophies only for a new record, the waves
// and other lines, 50 gems a completed wave flown into the level's counter before Replay and
// Menu show, and the back key leading to the title.
#include "scripts/overlays/survival_level_complete.h"

#include <gtest/gtest.h>

#include "game/scripts/overlays/results_game.h"
#include "scripts/components/assertion.h"
#include "scripts/engine/world.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"
#include "scripts/utils/screen.h"

namespace {

using resultstest::ResultsGame;

struct SurvivalResults : ResultsGame {
    // Asks for the current overlay on each call, so the parts are those of the game started in
    // this pass of a loop. It needs the survival overlay to be showing, as survival() is null
    // otherwise.
    const overlays::SurvivalResultsParts& parts() { return survival()->parts(); }
    bool buttonsVisible() { return parts().replay->isVisible() && parts().menu->isVisible(); }
    // Reads the texts from the displayed lines in column order, so it covers what the overlay
    // shows and not just what the line builder returns.
    std::vector<std::string> valueTexts() {
        std::vector<std::string> texts;
        for (const auto& line : parts().column->lines) texts.push_back(line.value->getText());
        return texts;
    }
};

TEST_F(SurvivalResults, ANewRecordIsCrownedWithATrophyTouchingEachSideOfTheCaption) {
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "new record" : "no record");
        begin();
        const std::string caption = services::StringsService::getString(record ? "phrases.survivalNewRecord" : "phrases.survivalDied");
        showSurvival({.survivalLevelIndex = 1, .caption = caption, .newRecord = record, .wavesCompleted = 3});
        ASSERT_NE(survival(), nullptr);
        EXPECT_TRUE(engine::World::isPaused());
        EXPECT_EQ(parts().caption->getText(), caption);
        ASSERT_EQ(parts().trophies.size(), record ? 2u : 0u);
        const auto& text = parts().caption;
        // The group is measured, not the text: a trophy is 20 taller than the caption, so with a
        // record the trophies set the top edge, and it must still lie 50 below the screen's top.
        EXPECT_NEAR(parts().captionGroup->getTop(), utils::Screen::top() + 50, 1e-6);
        if (record) {
            for (const auto& trophy : parts().trophies) {
                EXPECT_NEAR(trophy->getWidth(), text->getHeight() + 20, 1e-9);
                EXPECT_NEAR(trophy->getHeight(), text->getHeight() + 20, 1e-9);
                EXPECT_NEAR(trophy->getY(), text->getY(), 1e-9);
            }
            EXPECT_NEAR(parts().trophies[0]->getRight(), text->getLeft(), 1e-9);
            EXPECT_NEAR(parts().trophies[1]->getLeft(), text->getRight(), 1e-9);
        }
        // The game goes before the harness it runs on, and the next pass starts both afresh.
        game.reset();
        h.reset();
    }
}

TEST_F(SurvivalResults, EachCompletedWavePaysFiftyGemsBeforeTheButtonsShow) {
    // With no wave there is no gem to wait for, so the buttons are due by 1040 ms. Three waves pay
    // 3 * 50 = 150, and the buttons are due within 100 ms of the last landing.
    const struct {
        int waves;
        int reward;
        double buttonsBy;  // ms after the overlay was shown: 150 is six gems, the last leaving at 2000 ms and landing at 3000 ms
    } cases[] = {{0, 0, 1040}, {3, 150, 3100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waves);
        begin();
        // The counter is shared with the overlay through the result, so the test can read the
        // total that the flown gems have added.
        const controls::GemCounterPtr counter = controls::GemCounter::create();
        const double shown = now();
        showSurvival({.survivalLevelIndex = 1, .caption = "x", .wavesCompleted = c.waves, .killedEnemies = 12345,
                      .playTime = 95000, .gemCounter = counter});
        EXPECT_EQ(parts().reward, c.reward);
        EXPECT_EQ(valueTexts(), (std::vector<std::string>{std::to_string(c.waves), "12,345", "(100%)", "1m35s", std::to_string(c.reward)}));
        // Just under a second in, the buttons are still hidden in both cases, even when nothing is
        // paid.
        stepTo(shown + 990);
        EXPECT_FALSE(buttonsVisible());
        stepTo(shown + c.buttonsBy);
        EXPECT_TRUE(buttonsVisible());
        EXPECT_DOUBLE_EQ(counter->getGemCount(), c.reward);
        ASSERT_NE(survival()->focusManager(), nullptr);
        // Replay and Menu are the two entries that can take the focus.
        EXPECT_EQ(survival()->focusManager()->size(), 2u);
        game.reset();
        h.reset();
    }
}

TEST_F(SurvivalResults, ReplayBuildsTheLevelAgainAndMenuAndTheBackKeyGoToTheTitle) {
    enum class Way { REPLAY, MENU, BACK };
    for (const Way way : {Way::REPLAY, Way::MENU, Way::BACK}) {
        SCOPED_TRACE(static_cast<int>(way));
        begin();
        showSurvival({.survivalLevelIndex = 1, .caption = "x", .wavesCompleted = 1});
        // No counter is passed here, so although one wave was completed the buttons are expected
        // without a flight of gems. They must be visible by now, because press() asserts it.
        stepMs(1100);
        if (way == Way::REPLAY) press(parts().replay);
        if (way == Way::MENU) press(parts().menu);
        if (way == Way::BACK) pressBack();
        stepMs(400);
        EXPECT_EQ(scene(), way == Way::REPLAY ? resultstest::LEVEL_SCENE : SceneCommon::TITLE_SCENE);
        // begin() builds the level once. Replay goes to the same scene but has to build it again,
        // while the ways to the title leave the count at 1.
        EXPECT_EQ(levelBuilds, way == Way::REPLAY ? 2 : 1);
        EXPECT_EQ(scenes().overlay(), nullptr);
        game.reset();
        h.reset();
        // The count belongs to the fixture and outlives the game, so it is cleared by hand;
        // otherwise the Menu pass would start from Replay's 2 and end at 3.
        levelBuilds = 0;
    }
}

TEST_F(SurvivalResults, TheSurvivalLevelIsRequired) {
    begin();
    // Caught by hand so that the message can be compared as well as the type. The assertion comes
    // out of the call that shows the overlay, so no frame has to be stepped.
    try {
        showSurvival({.caption = "x"});
        ADD_FAILURE() << "shown without a survival level";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "survivalLevelIndex is a required param for the win overlay.");
    }
}

}  // namespace
