// The level survey: its answers reported by key and type ("unanswered" for the rest), a submit
// with no answer stopped by an alert, the auto-survey check box saved at once, and the hooks run
// around showing and hiding (Skip, the back key and a submit hide it).
#include "scripts/controls/survey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/display/text.h"
#include "scripts/components/assertion.h"
#include "scripts/services/settings.h"

namespace {

using controls::QuestionType::RATING;
using controls::QuestionType::YES_NO;

// Each hook adds its name to calls, so one comparison checks both which hooks ran and in what
// order.
struct SurveyTest : menutest::MenuGame {
    std::vector<std::string> calls;

    // Reads the alerts of the running game, so start must come first.
    controls::SurveyParams params(std::vector<controls::SurveyQuestion> questions) {
        controls::SurveyParams p;
        p.questions = std::move(questions);
        p.key = "The Pen";
        p.title = "Level The Pen Survey";
        p.alerts = &game->dialogs().alerts;
        // Each pair holds the address of a hook in the local params and the name to record. The
        // lambdas keep the fixture and their own copy of the name but nothing of the params, which
        // may therefore be moved afterwards.
        for (auto [hook, name] : {std::pair{&p.beforeShow, "beforeShow"}, {&p.afterShow, "afterShow"}, {&p.beforeHide, "beforeHide"},
                                  {&p.afterHide, "afterHide"}, {&p.onComplete, "onComplete"}}) {
            *hook = [this, name = std::string(name)] { calls.push_back(name); };
        }
        return p;
    }
    // The tests address questions by their place here: 0 to 2 are ratings, 3 and 4 are yes-no.
    static std::vector<controls::SurveyQuestion> fiveQuestions() {
        return {{"overallRating", "Overall?", RATING}, {"enemyDifficulty", "Enemies?", RATING}, {"puzzleDifficulty", "Puzzle?", RATING},
                {"performance", "Slow?", YES_NO},     {"replayability", "Again?", YES_NO}};
    }
    // Taps the middle of the part's bounds on the stage, then runs a frame so that the tap has
    // taken effect when the caller checks. The part has to lie in the visible area for the tap to
    // reach it.
    void tapAt(const components::ComponentPtr& part) {
        const platform::Rect r = part->display.primaryObject->contentBounds();
        h->tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
        h->step();
    }
    // Stars count from 1 and the buckets from 0, so 4 stars tap bucket 3, and 0 stars would wrap
    // to a huge index. The question must be a rating, since the pointer is null for other types.
    void rate(const controls::Survey& survey, std::size_t question, int stars) {
        tapAt(survey.display().answers[question].rating->display.ratingBucks[static_cast<std::size_t>(stars - 1)].layout);
    }
    // Option 0 is yes and 1 is no. The question must be a yes-no one, because only those have this
    // control.
    void choose(const controls::Survey& survey, std::size_t question, std::size_t option) {
        // On the caption: the option's middle may fall between its ring and its caption.
        tapAt(survey.display().answers[question].yesNo->display.options[option].caption);
    }
    // The survey events the analytics stand-in wrote (a device build sends them).
    std::vector<platform::Json> surveyEvents() {
        std::vector<platform::Json> events;
        std::ifstream lines(documents.path() / "analytics.log");
        for (std::string line; std::getline(lines, line);) {
            platform::Json event = platform::Json::parse(line);
            if (event["event"].get<std::string>().starts_with("level.survey")) events.push_back(event);
        }
        return events;
    }
};

TEST_F(SurveyTest, OneAnswerOfFiveSendsAllFiveEntriesTheRestUnanswered) {
    start("android-phone");
    const controls::SurveyPtr survey = controls::Survey::create(params(fiveQuestions()));
    h->step();
    // Three taps on one question make one answer, and the last one, 4, is what gets sent.
    rate(*survey, 0, 3);
    rate(*survey, 0, 3);
    rate(*survey, 0, 4);
    tapAt(survey->display().submit->getLayout());

    const std::vector<platform::Json> events = surveyEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "level.survey[The Pen]");
    // Keys join the question's key and its type. In the log the rating is the text "4", whereas
    // getResults gives ratings as numbers.
    EXPECT_EQ(events[0]["params"], (platform::Json{{"enemyDifficulty[rating]", "unanswered"},
                                                   {"overallRating[rating]", "4"},
                                                   {"performance[yes-no]", "unanswered"},
                                                   {"puzzleDifficulty[rating]", "unanswered"},
                                                   {"replayability[yes-no]", "unanswered"}}));
    EXPECT_FALSE(survey->isShown());
    // The completion hook runs before the hiding ones, so its handler is called while the survey
    // has not yet begun to hide.
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeShow", "afterShow", "onComplete", "beforeHide", "afterHide"}));
}

TEST_F(SurveyTest, AnswersReplaceEarlierOnesAndYesNoReportsItsWord) {
    start();
    // The first questions, in the list's visible part.
    const controls::SurveyPtr survey = controls::Survey::create(params({{"performance", "Slow?", YES_NO}, {"replayability", "Again?", YES_NO},
                                                                        {"enemyDifficulty", "Enemies?", RATING}, {"overallRating", "Overall?", RATING}}));
    h->step();
    // Question 2 goes from 2 stars to 1 and question 1 from yes to no, so both kinds of control
    // must drop the earlier answer. Question 3 is left alone to give the unanswered entry.
    rate(*survey, 2, 2);
    rate(*survey, 2, 1);
    choose(*survey, 0, 0);
    choose(*survey, 1, 0);
    choose(*survey, 1, 1);
    const services::AnalyticsService::Params results = survey->getResults();
    EXPECT_EQ(results.at("enemyDifficulty[rating]"), 1);
    EXPECT_EQ(results.at("performance[yes-no]"), "yes");
    EXPECT_EQ(results.at("replayability[yes-no]"), "no");
    EXPECT_EQ(results.at("overallRating[rating]"), "unanswered");
}

TEST_F(SurveyTest, SubmittingNothingShowsTheAlertSendsNothingAndStaysOpen) {
    start("android-phone");
    const controls::SurveyPtr survey = controls::Survey::create(params(fiveQuestions()));
    h->step();
    tapAt(survey->display().submit->getLayout());
    h->step();
    EXPECT_TRUE(game->dialogs().alerts.shown());
    // The cast gives null both when nothing has that name and when it is no text, so the asserts
    // below cover either case before the pointers are used.
    const auto* title = dynamic_cast<const platform::Text*>(find("alert.title"));
    const auto* message = dynamic_cast<const platform::Text*>(find("alert.message"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(title->text(), "Survey");
    EXPECT_EQ(message->text(), controls::SurveyLook::NOTHING_ANSWERED);
    EXPECT_TRUE(surveyEvents().empty());
    EXPECT_TRUE(survey->isShown());
    // Neither onComplete nor a hiding hook ran: the refused submit leaves the survey as it was,
    // ready for an answer.
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeShow", "afterShow"}));
}

TEST_F(SurveyTest, TheCheckBoxSavesTheSettingAtOnceEvenWhenSkipped) {
    start();
    namespace Settings = services::SettingsService;
    const controls::SurveyPtr survey = controls::Survey::create(params(fiveQuestions()));
    h->step();
    EXPECT_FALSE(survey->display().autoSurvey->isSelected());
    tapAt(survey->display().autoSurvey->getLayout());
    // Read before Skip or Submit is touched, so the tap alone must have stored the setting. The
    // same check after Skip shows that skipping does not undo it.
    EXPECT_TRUE(Settings::get<bool>(Settings::Setting::AUTO_SURVEY, false));
    tapAt(survey->display().skip->getLayout());
    EXPECT_FALSE(survey->isShown());
    EXPECT_TRUE(Settings::get<bool>(Settings::Setting::AUTO_SURVEY, false));
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeShow", "afterShow", "beforeHide", "afterHide"}));

    // A later survey shows the stored choice.
    const controls::SurveyPtr again = controls::Survey::create(params(fiveQuestions()));
    EXPECT_TRUE(again->display().autoSurvey->isSelected());
}

TEST_F(SurveyTest, ItStartsHiddenWithoutAutoOpenAndTheBackKeyHidesIt) {
    start();
    controls::SurveyParams p = params(fiveQuestions());
    // Without automatic opening, creating the survey runs no hook and leaves its focus suspended,
    // so it takes no focus input while hidden.
    p.autoOpen = false;
    const controls::SurveyPtr survey = controls::Survey::create(std::move(p));
    EXPECT_FALSE(survey->display().layout->isVisible());
    EXPECT_TRUE(survey->focusManager()->isSuspended());
    EXPECT_TRUE(calls.empty());
    // Counted relative to this number because the scene below may have handlers of its own.
    // Showing adds one and hiding must take it away again, or the back key would keep reaching a
    // hidden survey.
    const std::size_t handlers = SceneCommon::liveBackHandlerCount();
    survey->show();
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), handlers + 1);
    EXPECT_FALSE(survey->focusManager()->isSuspended());
    h->step();
    h->pressKey("Backspace");
    h->step();
    EXPECT_FALSE(survey->isShown());
    EXPECT_FALSE(survey->display().layout->isVisible());
    EXPECT_TRUE(survey->focusManager()->isSuspended());
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), handlers);
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeShow", "afterShow", "beforeHide", "afterHide"}));

    const auto holder = components::AbsoluteLayout::create();
    // The parent can still be changed after the survey has been hidden.
    survey->setParent(holder);
    EXPECT_EQ(survey->display().layout->getParent(), holder);
}

TEST_F(SurveyTest, AQuestionWithoutAKeyIsShownButNotReported) {
    start();
    // Three different cases: a full question, a rating without a key, and a key with a type the
    // survey does not know.
    const controls::SurveyPtr survey = controls::Survey::create(params({{"fun", "Fun?", YES_NO}, {std::nullopt, "Why?", RATING},
                                                                        {"odd", "Odd?", "free-text"}}));
    ASSERT_EQ(survey->display().answers.size(), 3u);
    EXPECT_NE(survey->display().answers[1].rating, nullptr);
    EXPECT_EQ(survey->display().answers[2].rating, nullptr) << "an unknown type gets no control";
    EXPECT_EQ(survey->display().answers[2].yesNo, nullptr);
    const services::AnalyticsService::Params results = survey->getResults();
    // The question without a key drops out, while the one of unknown type stays and can only be
    // unanswered, having no control.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(results.at("odd[free-text]"), "unanswered");
    // The message counts questions from 1, so answers[1] is Question [2].
    EXPECT_EQ(logCount("Question [2] is missing a key and thus us ignored when compiling survey results."), 1u);
    EXPECT_EQ(survey->focusManager()->size(), 4u) << "Skip, the two controls, Submit";
}

TEST_F(SurveyTest, ASurveyNeedsQuestions) {
    start();
    // The question list is empty by default, and that alone must make create fail.
    controls::SurveyParams p;
    try {
        controls::Survey::create(std::move(p));
        // Reached only if create returns; without it a missing exception would let the test pass.
        ADD_FAILURE() << "made without questions";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "A survey needs questions!");
    }
}

}  // namespace
