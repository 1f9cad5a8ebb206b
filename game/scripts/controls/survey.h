#pragma once
// A full-screen questionnaire about the level just played: star ratings and yes/no questions
// in a scrolling list between Skip and Submit, sent as one analytics event. It is drawn hidden
// (its focus suspended) and hands control back through its callbacks; Skip, the back key and a
// successful submit hide it. A survey is shown once: whoever wants another builds a new one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/native_alerts.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/radio_buttons.h"
#include "scripts/controls/rating.h"
#include "scripts/controls/switch.h"
#include "scripts/scenes/common.h"
#include "scripts/services/analytics.h"

namespace controls {

namespace QuestionType {
inline constexpr const char* RATING = "rating";
inline constexpr const char* YES_NO = "yes-no";
}  // namespace QuestionType

namespace SurveyLook {
inline constexpr double MARGIN = 10;
inline constexpr double FONT_SIZE = 14;
inline constexpr double RATING_WIDTH = 100;
inline constexpr double RATING_HEIGHT = 25;
inline constexpr int RATING_STARS = 4;
inline constexpr double CHECK_SIZE = 20;
inline constexpr double CHECK_GAP = 3;
// The scroll area starts this far below the screen's top and leaves twice it to the buttons.
inline constexpr double LIST_TOP = 45;
inline constexpr const char* UNANSWERED = "unanswered";
inline constexpr const char* BACKGROUND = "images/common/background.png";
inline constexpr const char* ALERT_TITLE = "Survey";
inline constexpr const char* NOTHING_ANSWERED =
    "You must answer at least one of the survey questions to submit survey results (you can also skip the survey).";
inline constexpr const char* THANKS = "Thanks for your feedback!";
}  // namespace SurveyLook

struct SurveyQuestion {
    // The answer's name in the analytics event; a question without one is shown, not reported.
    std::optional<std::string> key;
    std::string text;
    // QuestionType::RATING or YES_NO; anything else gets no answer control.
    std::string type;
};

struct SurveyParams {
    // Required.
    std::optional<std::vector<SurveyQuestion>> questions;
    // The survey's name in the analytics event.
    std::string key;
    std::optional<std::string> title;
    // Without one the survey stands on its own, above what exists when it is made.
    components::ComponentPtr parent;
    std::function<void()> beforeShow, afterShow, beforeHide, afterHide, onComplete;
    bool autoOpen = true;
    // Where the "nothing answered" alert is shown.
    platform::NativeAlerts* alerts = nullptr;
};

// One question's answer control: rating stars or yes/no radio buttons.
struct SurveyAnswerControl {
    std::shared_ptr<Rating> rating;
    std::shared_ptr<RadioButtons> yesNo;
};

struct SurveyDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    ButtonPtr skip, submit;
    // By question position; empty for a question of an unknown type.
    std::vector<SurveyAnswerControl> answers;
    std::shared_ptr<Switch> autoSurvey;
};

class Survey : public std::enable_shared_from_this<Survey> {
public:
    // components::AssertionError "A survey needs questions!" without questions.
    static std::shared_ptr<Survey> create(SurveyParams params);
    ~Survey();
    Survey(const Survey&) = delete;
    Survey& operator=(const Survey&) = delete;

    void show();
    void hide();
    bool isShown() const { return shown_; }
    // For each question with a key, key + "[" + type + "]" with the answer or "unanswered".
    services::AnalyticsService::Params getResults() const;
    // Sends the answers unless none was given (then an alert says so and the survey stays).
    void submit();
    void setParent(const components::ComponentPtr& layout);
    // Takes the display off the screen for good.
    void destroy();

    const SurveyDisplay& display() const { return display_; }
    FocusManagerPtr focusManager() const { return focusManager_; }

private:
    explicit Survey(SurveyParams params);
    void build();
    void buildQuestions(const components::ComponentPtr& list);

    SurveyParams params_;
    std::vector<SurveyQuestion> questions_;
    // By question position, from 0.
    std::map<std::size_t, utils::Value> answers_;
    SurveyDisplay display_;
    FocusManagerPtr focusManager_;
    SceneCommon::BackHandlePtr backHandle_;
    bool shown_ = false;
};

using SurveyPtr = std::shared_ptr<Survey>;

}  // namespace controls
