/*
 * Turns the result of a finished campaign level into a results screen and decides where the player
 * goes from there. create() reads the result, ends the stats session and derives the lines, the
 * score, the stars and the reward in that order, since each needs the one before it; it then
 * builds the view and starts the gem payment. showButtons() makes the buttons visible and puts the
 * back key to work, and leaving passes a scene change and levelEnd() to leave(). The indices and
 * won_ are copied from the event in create(), and the later steps read those copies. parts_.next
 * exists only after a win, so its presence also steers the focus ring and the back key.
 */
#include "scripts/overlays/campaign_level_complete.h"

#include <any>
#include <string>
#include <utility>

#include "scripts/components/assertion.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/cut_scene_reader.h"
#include "scripts/engine/world.h"
#include "scripts/globals.h"
#include "scripts/overlays/results_lines.h"
#include "scripts/overlays/results_score.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/score.h"
#include "scripts/services/settings.h"
#include "scripts/services/stats.h"
#include "scripts/services/strings.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"

namespace overlays {

namespace {

namespace Look = ResultsOverlayLook;
namespace Screen = utils::Screen;
namespace Settings = services::SettingsService;
using services::LevelManagement;

// The pointer form of any_cast gives null for params of another type, so these fail the same
// assertion as a missing world index. Both indices count from 1. The returned reference points
// into the event and must not be kept beyond it.
const levels::LevelResult& resultOf(const platform::SceneEvent& event) {
    const auto* result = std::any_cast<levels::LevelResult>(&event.params);
    components::require(result && result->worldIndex > 0, "worldIndex is a required param for the win overlay.");
    components::require(result->levelIndex > 0, "levelIndex is a required param for the win overlay.");
    return *result;
}

// The chooser starts on the world after the finished one: ending world 2 passes 3.
void goToWorldChooser(int worldIndex) {
    leaveResultsFor(SceneCommon::WORLD_CHOOSER_SCENE, scenes::WorldChooserParams{.startingWorldIndex = worldIndex + 1});
}

// Asked for on every level's survey.
std::vector<controls::SurveyQuestion> surveyQuestions() {
    using controls::QuestionType::RATING;
    using controls::QuestionType::YES_NO;
    return {{"overallRating", "How would you rate this level overall?", RATING},
            {"enemyDifficulty", "How would you rate defending Hogsworth from the Vido Enthusiasts in this level?", RATING},
            {"puzzleDifficulty", "How would you rate this level's puzzle? Ignore this if this level didn't have a puzzle.", RATING},
            {"performance", "Were there any performance issues with this level?", YES_NO},
            {"replayability", "Would you play this level again?", YES_NO}};
}

}  // namespace

void CampaignLevelComplete::create(const platform::SceneEvent& event) {
    view().name = "campaign_level_complete";
    begin();
    const levels::LevelResult& result = resultOf(event);
    worldIndex_ = result.worldIndex;
    levelIndex_ = result.levelIndex;
    won_ = result.won;
    LevelManagement& levels = LevelManagement::shared();

    components::TextParams caption;
    // A loss may bring its own caption. value_or() evaluates its argument first, so the default
    // phrase is looked up on every loss, even when it is not used.
    caption.text = won_ ? services::StringsService::getString("phrases.youWon")
                        : result.lostCaption.value_or(services::StringsService::getString("phrases.youDied"));
    styleCaption(caption);
    caption.parent = layout_;
    caption.x = Screen::centerX();
    caption.top = Screen::top() + Look::CAPTION_TOP;
    parts_.caption = components::Text::create(caption);

    // The record of the ended session goes straight into the lines, so this must come before them.
    // LOCK_ON falls back to true here.
    const services::StatsRecord stats = services::StatsService::shared().endSession();
    parts_.lines = ResultsLines::campaignLines(result, stats, Settings::get<bool>(Settings::Setting::LOCK_ON, true));
    parts_.score = ResultsScore::score(parts_.lines);
    parts_.stars = services::ScoreService::scoreToStars(parts_.score);
    // A loss takes this path too, with won false; what it pays is decided in campaignReward().
    parts_.reward = ResultsScore::campaignReward({.worldIndex = worldIndex_,
                                                  .levelIndex = levelIndex_,
                                                  .stars = parts_.stars,
                                                  .won = won_,
                                                  .wins = levels.getLevelWonCount(worldIndex_, levelIndex_),
                                                  .gemReward = result.gemReward,
                                                  .gemRewards = result.gemRewards});
    // Only a strictly better score is recorded: with 500 stored, 500 changes nothing and 501
    // replaces it. With nothing stored, any score is recorded, even 0. A loss counts as well,
    // since won_ is not asked.
    const std::optional<double> highScore = levels.getHighScore(worldIndex_, levelIndex_);
    if (!highScore || *highScore < parts_.score) levels.recordHighScore(worldIndex_, levelIndex_, parts_.score);

    // The score as a number is passed on only when Globals::dev() holds; otherwise the column gets
    // nullopt and the stars stand for it.
    parts_.column = buildResultsColumn(
        {.parent = layout_,
         .lines = parts_.lines,
         .stars = ResultsStars{.stars = parts_.stars,
                               .reward = parts_.reward,
                               .score = Globals::dev() ? std::optional<double>(parts_.score) : std::nullopt}});
    showColumn(parts_.column);
    makeReplayAndMenu(parts_.replay, parts_.menu);
    if (!utils::Platform::flags().IS_OUYA) {
        parts_.survey = button("buttons.survey", [this] { openSurvey(); }, Screen::left() + Look::BUTTON_MARGIN,
                               Screen::bottom() - Look::MENU_TOP);
    }
    if (won_)
        parts_.next = button("buttons.next", [this] { leaveForNext(); }, Screen::right() - Look::RIGHT_BUTTONS_LEFT,
                             Screen::bottom() - Look::NEXT_TOP);

    // The point is passed as a function, so the bounds are read when it is called and not now. It
    // is the middle of the amount: x from 100 to 140 and y from 50 to 70 give 120, 60.
    payGems(result.gemCounter, parts_.reward, [amount = parts_.column->gemsAmount] {
        const platform::Rect r = amount->display.primaryObject->contentBounds();
        return platform::Point{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    });
    engine::World::pause();
}

// The ring runs Next, Replay, Menu, Survey, without those that were not made. After a loss on OUYA
// only Replay and Menu remain.
void CampaignLevelComplete::enter(const platform::SceneEvent&) {
    std::vector<controls::ButtonPtr> ring;
    if (parts_.next) ring.push_back(parts_.next);
    ring.push_back(parts_.replay);
    ring.push_back(parts_.menu);
    if (parts_.survey) ring.push_back(parts_.survey);
    makeFocusRing(ring);
}

void CampaignLevelComplete::showButtons() {
    for (const controls::ButtonPtr& shown : {parts_.replay, parts_.menu, parts_.survey, parts_.next}) {
        if (shown) shown->setVisible(true);
    }
    setButtonsShown();
    // All four conditions must hold, and AUTO_SURVEY falls back to false. If the survey opens
    // here, the early return leaves the back handler and the focus to its afterHide callback,
    // which sets up both.
    const bool surveyOpensItself = !Globals::dev() && !utils::Platform::flags().IS_OUYA &&
                                   !flagOf(LevelManagement::shared().getLevel(worldIndex_, levelIndex_), "surveyTaken") &&
                                   Settings::get<bool>(Settings::Setting::AUTO_SURVEY, false);
    if (surveyOpensItself) {
        openSurvey();
        return;
    }
    addBackHandler([this] { backAction(); });
    if (focus_) focus_->resume();
}

// After a win the back key does the same as Next; after a loss it leads to the title.
void CampaignLevelComplete::backAction() {
    if (parts_.next) {
        leaveForNext();
    } else {
        leave(goToTitle, levelEnd());
    }
}

LevelEnd CampaignLevelComplete::levelEnd() const { return {.worldIndex = worldIndex_, .levelIndex = levelIndex_}; }

void CampaignLevelComplete::leaveForNext() {
    LevelManagement& levels = LevelManagement::shared();
    if (levels.worldhasNextLevel(worldIndex_, levelIndex_)) {
        // The closure takes copies of the two numbers and nothing of this overlay, so it needs no
        // check that the overlay is still there.
        const auto [world, level] = levels.getNextLevelIndices(worldIndex_, levelIndex_);
        leave([world, level] {
            leaveResultsFor(SceneCommon::LEVEL_CHOOSER_SCENE, scenes::LevelChooserParams{.worldIndex = world, .unlockedLevelIndex = level});
        }, levelEnd());
        return;
    }
    // endWorld() works on this overlay, so the closure also holds a weak reference to the visit
    // and does nothing once that has expired.
    leave([this, visit = std::weak_ptr<const int>(visit())] {
        if (visit.lock()) endWorld();
    }, levelEnd());
}

void CampaignLevelComplete::endWorld() {
    const int world = worldIndex_;
    services::WorldManagement& worlds = services::WorldManagement::shared();
    // A world without an ending goes straight to the chooser, and no cut scene is started.
    if (!flagOf(worlds.getWorld(world), "hasEnding")) {
        goToWorldChooser(world);
        return;
    }
    engine::CutSceneScript ending;
    ending.actions = engine::readCutSceneActions(worlds.getEndingActions(world), services::WorldManagement::WORLDS_PATH,
                                                 "endingActions");
    ending.parent = layout_;
    ending.ignoreReanchoring = true;
    // The focus manager sleeps while the ending plays. The weak pointer keeps the script from
    // holding it alive after the overlay has let go of it.
    ending.onStarted = [focus = std::weak_ptr<controls::FocusManager>(focus_)] {
        if (auto held = focus.lock()) held->suspend();
    };
    // The overlay's back handler went when Next was pressed, so the back key that skips the
    // ending reaches the world chooser once.
    ending.onComplete = [world, visit = std::weak_ptr<const int>(visit())] {
        if (visit.lock()) goToWorldChooser(world);
    };
    // CutScene is reached through static calls, so isPlaying() does not tell whose scene is
    // running. This flag lets exit() stop only an ending started here.
    playingEnding_ = true;
    engine::CutScene::execute(std::move(ending));
}

// At most one survey exists at a time: an earlier one is destroyed before the next is made. The
// level's caption serves both as the survey's key and in its title.
void CampaignLevelComplete::openSurvey() {
    if (survey_) survey_->destroy();
    const std::string caption = LevelManagement::shared().getLevelCaption(worldIndex_, levelIndex_);
    controls::SurveyParams params;
    params.questions = surveyQuestions();
    params.key = caption;
    params.title = "Level " + caption + " Survey";
    params.parent = layout_;
    params.alerts = dialogs_ ? &dialogs_->alerts : nullptr;
    // beforeShow and afterHide are a pair: what the first takes away, the second gives back. A
    // change to one needs its match in the other, or the overlay is left without back key or
    // focus.
    params.beforeShow = [this] {
        removeBackHandler();
        if (focus_) focus_->suspend();
    };
    params.afterHide = [this] {
        addBackHandler([this] { backAction(); });
        if (focus_) focus_->resume();
    };
    params.onComplete = [this] {
        LevelManagement::shared().surveyTaken(worldIndex_, levelIndex_);
        if (parts_.survey) parts_.survey->setVisible(false);
    };
    survey_ = controls::Survey::create(std::move(params));
}

void CampaignLevelComplete::exit(const platform::SceneEvent& event) {
    // The survey sits in layout_ and its callbacks capture this overlay, so it goes before the
    // base class winds up.
    if (survey_) survey_->destroy();
    survey_.reset();
    parts_.next.reset();
    ResultsOverlay::exit(event);
    // Left while the ending plays (the level torn down): the ending goes too, leading nowhere.
    if (playingEnding_ && engine::CutScene::isPlaying()) engine::CutScene::stop();
}

}  // namespace overlays
