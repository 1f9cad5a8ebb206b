/*
 * Shows a full-screen list of questions, collects the answers and sends them to analytics. create
 * builds the whole tree hidden, with its focus manager suspended; show and hide then toggle the
 * two together and add or remove the back handler. Each answer control writes into answers_ under
 * its question's index, and submit turns that map into results through getResults. Listeners that
 * need the survey hold it weakly, because the survey owns the controls that hold them. Once
 * destroy has run, the layout and controls are gone, so the survey can't be shown again.
 */
#include "scripts/controls/survey.h"

#include <utility>

#include "scripts/components/assertion.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scroll_layout.h"
#include "scripts/components/text.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/controls/toast.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/format.h"
#include "scripts/utils/log.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace controls {

namespace {

namespace Look = SurveyLook;
namespace Screen = utils::Screen;
namespace Settings = services::SettingsService;

// Places the text at 0, 0; callers move it afterwards, since an edge such as the bottom can be set
// only on a text that exists.
std::shared_ptr<components::Text> whiteText(const std::string& content, const components::ComponentPtr& parent) {
    components::TextParams p;
    p.text = content;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = Look::FONT_SIZE;
    p.color = components::ColorList{255, 255, 255};
    p.highlightColor = components::ColorList{0, 0, 0};
    p.parent = parent;
    p.left = 0;
    p.top = 0;
    return components::Text::create(p);
}

}  // namespace

// The question list must be present, though it may be empty. build runs after the shared pointer
// exists because it calls weak_from_this, which would give an empty pointer inside the
// constructor.
std::shared_ptr<Survey> Survey::create(SurveyParams params) {
    components::require(params.questions.has_value(), "A survey needs questions!");
    std::shared_ptr<Survey> survey(new Survey(std::move(params)));
    survey->build();
    if (survey->params_.autoOpen) survey->show();
    return survey;
}

// Members are initialised in the order of their declaration, so params_ has to be declared before
// questions_, which is moved out of it. From here on, read the questions from questions_ and not
// from params_.
Survey::Survey(SurveyParams params) : params_(std::move(params)), questions_(std::move(*params_.questions)) {}

// destroy does nothing the second time, so an explicit call before this one is fine.
Survey::~Survey() { destroy(); }

void Survey::build() {
    const std::weak_ptr<Survey> weak = weak_from_this();
    components::LayoutParams layout;
    layout.parent = params_.parent;
    // Hidden here and suspended below, so a survey without autoOpen neither draws nor takes focus
    // input until show.
    layout.visible = false;
    display_.layout = components::AbsoluteLayout::create(layout);
    focusManager_ = FocusManager::create();
    focusManager_->suspend();

    components::ImageParams background;
    background.file = Look::BACKGROUND;
    background.width = Screen::width();
    background.height = Screen::height();
    background.left = Screen::left();
    background.top = Screen::top();
    background.parent = display_.layout;
    // Consumes touches that miss the controls, so they don't reach what lies under the survey.
    background.onTouch = [](const platform::TouchEvent&) { return true; };
    components::Image::create(background);

    if (params_.title) {
        auto title = whiteText(*params_.title, display_.layout);
        title->setLeft(Screen::left() + Look::MARGIN);
        title->setTop(Screen::top() + Look::MARGIN);
    }

    // The locked pointer lasts for the whole call, so a hide hook that lets the survey go can't
    // destroy it halfway through.
    display_.skip = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.skip"),
                                                     .listener = [weak] { if (auto self = weak.lock()) self->hide(); },
                                                     .parent = display_.layout,
                                                     .right = Screen::right() - Look::MARGIN,
                                                     .top = Screen::top() + Look::MARGIN,
                                                     .isBack = true});
    focusManager_->insertFocusable(display_.skip);

    components::ScrollLayoutParams scroll;
    scroll.parent = display_.layout;
    scroll.left = Screen::left();
    scroll.top = Screen::top() + Look::LIST_TOP;
    scroll.width = Screen::width();
    // Takes LIST_TOP off twice: once for the title row above the list and once for an equal band
    // below it, where the submit button and the check box stand.
    scroll.height = Screen::height() - 2 * Look::LIST_TOP;
    scroll.hideBackground = true;
    scroll.horizontalScrollDisabled = true;
    scroll.alwaysShowScrollbar = true;
    auto scrollArea = components::ScrollLayout::create(scroll);
    components::LinearLayoutParams list;
    list.parent = scrollArea;
    list.width = Screen::width();
    // Runs between the two buttons, so the focus manager receives the skip button, then the answer
    // controls from the top down, then submit.
    buildQuestions(components::LinearLayout::create(list));

    display_.submit = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.submit"),
                                                       .listener = [weak] { if (auto self = weak.lock()) self->submit(); },
                                                       .parent = display_.layout,
                                                       .right = Screen::right() - Look::MARGIN,
                                                       .bottom = Screen::bottom() - Look::MARGIN});
    focusManager_->insertFocusable(display_.submit);

    auto autoCaption = whiteText(services::StringsService::getString("phrases.autoSurvey"), display_.layout);
    autoCaption->setLeft(Screen::left() + Look::MARGIN);
    autoCaption->setBottom(Screen::bottom() - Look::MARGIN);
    SwitchParams check;
    check.backgrounds = SwitchBackgrounds{.selected = CHECK_SELECTED_IMAGE, .unselected = CHECK_UNSELECTED_IMAGE};
    check.width = Look::CHECK_SIZE;
    check.height = Look::CHECK_SIZE;
    // The box shows the stored setting, or unticked when none was saved. A change is saved at
    // once, so it holds even if the player then skips the survey; the callback needs nothing of
    // the survey.
    check.selected = Settings::get<bool>(Settings::Setting::AUTO_SURVEY, false);
    check.afterSelected = [](bool selected) { Settings::save(Settings::Setting::AUTO_SURVEY, selected); };
    check.parent = display_.layout;
    // Measured from the caption's right edge, so the caption must have its text and its left
    // position first.
    check.left = autoCaption->getRight() + Look::CHECK_GAP;
    check.bottom = Screen::bottom() - Look::MARGIN;
    display_.autoSurvey = Switch::create(check);
}

// Makes one row per question: the text, the answer control under it and a rule below. The index k
// ties together a question, its entry in answers_ and its entry in display_.answers.
void Survey::buildQuestions(const components::ComponentPtr& list) {
    const std::weak_ptr<Survey> weak = weak_from_this();
    const double width = Screen::width();
    const double textWidth = width - 2 * Look::MARGIN;
    for (std::size_t k = 0; k < questions_.size(); ++k) {
        const SurveyQuestion& question = questions_[k];
        // Copied into the control's onChange, so it holds its own weak pointer and index and
        // doesn't depend on this loop. A later answer to the same question replaces the earlier
        // one.
        const auto answered = [weak, k](utils::Value answer) {
            if (auto self = weak.lock()) self->answers_[k] = std::move(answer);
        };
        components::LayoutParams rowParams;
        rowParams.width = width;
        auto row = components::AbsoluteLayout::create(rowParams);
        components::TextParams text;
        text.text = question.text;
        text.font = std::string(utils::Fonts::defaultFont);
        text.fontSize = Look::FONT_SIZE;
        text.color = components::ColorList{255, 255, 255};
        text.highlightColor = components::ColorList{0, 0, 0};
        text.width = textWidth;
        // Measured with the same width, size and font as the text uses. Change them together, or
        // the height no longer fits the wrapped lines and the control below is misplaced.
        text.height = utils::TextUtil::getHeight(question.text, textWidth, Look::FONT_SIZE, utils::Fonts::defaultFont);
        text.parent = row;
        text.left = Look::MARGIN;
        text.top = 0;
        auto shownText = components::Text::create(text);

        // Stays empty for a type that is neither of the two below. Such a question still gets its
        // text and an entry in display_.answers, so the indexes keep matching.
        SurveyAnswerControl control;
        std::shared_ptr<LayoutWidget> widget;
        if (question.type == QuestionType::RATING) {
            RatingParams rating{.maxRating = Look::RATING_STARS,
                                .width = Look::RATING_WIDTH,
                                .height = Look::RATING_HEIGHT,
                                .onChange = [answered](std::optional<int>, int rating) { answered(rating); },
                                .parent = row};
            control.rating = Rating::create(rating);
            widget = control.rating;
        } else if (question.type == QuestionType::YES_NO) {
            RadioButtonsParams yesNo;
            // The lower-case values are what ends up in the results; the captions are only shown.
            // Neither option is selected at the start, so an untouched question counts as
            // unanswered.
            yesNo.options = {{.caption = "Yes", .value = "yes"}, {.caption = "No", .value = "no"}};
            yesNo.onChange = [answered](const std::optional<RadioValue>&, const RadioValue& value) { answered(value); };
            yesNo.parent = row;
            control.yesNo = RadioButtons::create(yesNo);
            widget = control.yesNo;
        }
        // The lowest edge used so far in the row: the text's, then the control's if there is one.
        // The rule is placed from it.
        double bottom = shownText->getBottom();
        if (widget) {
            widget->setRight(width - Look::MARGIN);
            widget->setTop(bottom);
            bottom = widget->getBottom();
            focusManager_->insertFocusable(widget);
        }
        // No rule after the last question: three questions get two rules.
        if (k + 1 < questions_.size()) {
            components::RectangleParams rule;
            // Starting one margin from the left, it ends two margins short of the right edge.
            rule.width = width - 3 * Look::MARGIN;
            rule.height = 1;
            rule.left = Look::MARGIN;
            rule.top = bottom + Look::MARGIN;
            rule.color = components::ColorList{255, 255, 255};
            rule.parent = row;
            components::Rectangle::create(rule);
        }
        components::InsertParams place{.marginLeft = 0, .marginTop = Look::MARGIN};
        row->setParent(list, &place);
        display_.answers.push_back(std::move(control));
    }
}

// Resumes focus and shows the layout between the two hooks, so beforeShow runs while the survey is
// still hidden and afterShow once it is fully open.
void Survey::show() {
    if (params_.beforeShow) params_.beforeShow();
    focusManager_->resume();
    display_.layout->setVisible(true);
    shown_ = true;
    const std::weak_ptr<Survey> weak = weak_from_this();
    // The handler returns true whether or not it hid anything. It checks shown_ so that a back
    // press on a hidden survey doesn't run the hide hooks again.
    backHandle_ = SceneCommon::addBackHandler([weak] {
        if (auto self = weak.lock(); self && self->shown_) self->hide();
        return true;
    });
    if (params_.afterShow) params_.afterShow();
}

void Survey::hide() {
    if (params_.beforeHide) params_.beforeHide();
    display_.layout->setVisible(false);
    shown_ = false;
    focusManager_->suspend();
    // The exchange empties backHandle_ before the call, so destroy doesn't pass on the same handle
    // again later.
    SceneCommon::removeBackHandler(std::exchange(backHandle_, nullptr));
    if (params_.afterHide) params_.afterHide();
}

// Builds one entry per question that has a key, named by the key with the type in square brackets.
// Questions sharing both key and type also share an entry, and the last one wins.
services::AnalyticsService::Params Survey::getResults() const {
    services::AnalyticsService::Params results;
    for (std::size_t k = 0; k < questions_.size(); ++k) {
        const SurveyQuestion& question = questions_[k];
        if (!question.key) {
            // Numbered from 1 in the log, while k counts from 0.
            utils::log.warn("Question [" + std::to_string(k + 1) + "] is missing a key and thus us ignored when compiling survey results.");
            continue;
        }
        // An unanswered question still gets an entry, holding the UNANSWERED marker that submit
        // looks for.
        const auto answer = answers_.find(k);
        results[*question.key + "[" + question.type + "]"] = answer != answers_.end() ? answer->second : utils::Value(Look::UNANSWERED);
    }
    return results;
}

void Survey::submit() {
    services::AnalyticsService::Params results = getResults();
    // Looks at the results and not at answers_, so an answer to a question without a key doesn't
    // count. With no entries at all this is false as well.
    const bool anyAnswer = std::ranges::any_of(results, [](const auto& entry) { return entry.second != Look::UNANSWERED; });
    if (!anyAnswer) {
        // No completion: the alert needs nothing of the survey and may outlive it.
        if (params_.alerts) params_.alerts->showAlert(Look::ALERT_TITLE, Look::NOTHING_ANSWERED, {"Ok"});
        // Leaves the survey open, with nothing logged and no hook run, so the player can still
        // answer.
        return;
    }
    // A key of "intro" gives the event name "level.survey[intro]".
    services::AnalyticsService::logEvent(utils::formatText("level.survey[%s]", params_.key), results);
    Toast::show(Look::THANKS, Toast::DEFAULT_LENGTH);
    // Kept alive through the hooks, which may let the survey go.
    const std::shared_ptr<Survey> self = shared_from_this();
    // Runs while the survey is still open; the hide hooks follow it.
    if (params_.onComplete) params_.onComplete();
    hide();
}

// Needs the layout, so it must not be called after destroy.
void Survey::setParent(const components::ComponentPtr& layout) { display_.layout->setParent(layout); }

// Takes the survey down without running the hide hooks. The layout doubles as the sign that there
// is something to remove, and clearing display_ at the end makes a repeated call return at once.
// It also runs from the destructor, so it must not use shared_from_this.
void Survey::destroy() {
    if (!display_.layout) return;
    SceneCommon::removeBackHandler(std::exchange(backHandle_, nullptr));
    if (focusManager_) focusManager_->destroy();
    display_.layout->remove();
    display_ = {};
}

}  // namespace controls
