/*
 * Plays a survival level as an endless loop over a list of wave definitions. Each round counts
 * down, executes a wave, and on its completion saves the result, shows a banner and begins the
 * next round; after the last definition the list starts again with a higher iteration. The steps
 * call each other through callbacks and share one Run, whose single timer and transition slots
 * work because a step starts only when the one before has finished. build() hooks this into the
 * common level factory: the start hook resets the Run, the end hook tears it down, and a loss
 * leads to the results overlay after a wait.
 */
#include "scripts/levels/survival_factory.h"

#include <utility>

#include "platform/scene/scene_manager.h"
#include "platform/transition/easing.h"
#include "scripts/components/assertion.h"
#include "scripts/components/composite.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/components/text.h"
#include "scripts/controls/hud_text.h"
#include "scripts/controls/input.h"
#include "scripts/controls/pause.h"
#include "scripts/engine/wave.h"
#include "scripts/levels/level_hud.h"
#include "scripts/scenes/common.h"
#include "scripts/services/strings.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/string.h"

namespace levels::SurvivalFactory {

namespace {

namespace Screen = utils::Screen;
namespace easing = platform::easing;

constexpr double RESULTS_EFFECT_TIME = 300;
constexpr double COUNTER_FONT_SIZE = 16;
constexpr double BIG_FONT_SIZE = 40;
constexpr double COUNTER_GAP = 5;
constexpr double ABOVE_CENTRE = 50;
// One countdown number takes 500 + 100 + 500 = 1100 ms, so counting from 3 would take 3300 ms.
constexpr double NUMBER_GROW_TIME = 500, NUMBER_HOLD_TIME = 100, NUMBER_FADE_TIME = 500;
// From the banner's first frame to the next countdown it is 750 + 1500 + 750 + 1500 = 4500 ms.
constexpr double BANNER_GROW_TIME = 750, BANNER_STAY_TIME = 1500, BANNER_SHRINK_TIME = 750, BEFORE_NEXT_WAVE = 1500;
constexpr double SMALL_SCALE = 0.1;
const components::ColorList WHITE{255, 255, 255};

// The one survival run: the level it belongs to, the wave definitions and where the loop is in
// them, the countdown's or the banner's one timer and one transition, and its pause listeners.
struct Run {
    // Weak, so the run does not keep a level alive; users lock it and must accept null.
    std::weak_ptr<Level> level;
    std::vector<engine::WaveDefinition> definitions;
    SurvivalShown shown;
    platform::TimerHandle timer;
    platform::TransitionHandle transition;
    std::vector<platform::Subscription> listeners;
    // Set by startRun and cleared by endRun. While false, runningLevel() and shown() give null and
    // survivalResult() reads the count kept on the level.
    bool active = false;
};

// The Run is reset in place by assignment, so callbacks fetch it here when they fire instead of
// holding on to parts of it.
Run& run() { return utils::runningGame().state<Run>(); }

std::string counterPrefix() { return services::StringsService::getString("phrases.currentWave") + ": "; }

int shownNumber(const Run& r) {
    return shownWaveNumber(r.shown.waveNumber, r.shown.waveItteration, static_cast<int>(r.definitions.size()));
}

// Overwrites the timer slot without cancelling what was there. Call it only when the previous
// delay has fired, or pause and endRun lose track of the older timer.
void after(Level& level, double delay, std::function<void()> then) {
    run().timer = level.scope.performWithDelay(delay, [then = std::move(then)](const platform::TimerEvent&) { then(); });
}

// With `from` the object starts at the given values and moves to its present ones; otherwise it
// moves from its present values to the given ones. The same tenthSize parameters therefore serve
// for growing and shrinking. Like after(), it replaces the stored handle without cancelling it.
void tween(Level& level, const components::ComponentPtr& object, platform::TransitionParams params, bool from) {
    const platform::DisplayObjectPtr& shown = object->display.primaryObject;
    run().transition = from ? level.scope.from(shown, std::move(params)) : level.scope.to(shown, std::move(params));
}

// A tween to (or, played from, out of) a tenth of the size.
platform::TransitionParams tenthSize(double time, platform::Easing easing, std::function<void()> onComplete) {
    platform::TransitionParams params;
    params.xScale = SMALL_SCALE;
    params.yScale = SMALL_SCALE;
    params.time = time;
    params.easing = easing;
    params.onComplete = std::move(onComplete);
    return params;
}

std::shared_ptr<components::Text> bigText(Level& level, const std::string& text) {
    components::TextParams p;
    p.text = text;
    p.font = std::string(utils::Fonts::titleFont);
    p.fontSize = BIG_FONT_SIZE;
    p.color = WHITE;
    p.parent = level.layout;
    p.x = Screen::centerX();
    p.y = Screen::centerY() - ABOVE_CENTRE;
    return components::Text::create(p);
}

void startNextWave(Level& level);

// Each number grows in, holds, fades out; then the next lower one; at 0 `then` runs.
void countDown(Level& level, int k, std::function<void()> then) {
    if (k <= 0) {
        run().shown.countdownNumber.reset();
        then();
        return;
    }
    auto number = bigText(level, std::to_string(k));
    run().shown.countdownNumber = number;
    // The callbacks hold the level weakly, since a strong pointer would keep it alive for as long
    // as they are pending, but they hold the number strongly so that it can still be removed at
    // the end.
    const std::weak_ptr<Level> weak = level.weak_from_this();
    tween(level, number, tenthSize(NUMBER_GROW_TIME, easing::inExpo, [weak, number, k, then] {
        const LevelPtr l = weak.lock();
        if (!l) return;
        after(*l, NUMBER_HOLD_TIME, [weak, number, k, then] {
            const LevelPtr l = weak.lock();
            if (!l) return;
            platform::TransitionParams fade;
            fade.alpha = 0;
            fade.time = NUMBER_FADE_TIME;
            fade.easing = easing::inExpo;
            fade.onComplete = [weak, number, k, then] {
                // Removed before the level is checked, so the number goes away even when the level
                // is gone and the countdown stops here.
                number->remove();
                if (const LevelPtr l = weak.lock()) countDown(*l, k - 1, then);
            };
            tween(*l, number, std::move(fade), false);
        });
    }), true);
}

void showBanner(Level& level, int n) {
    components::ComponentParams at;
    at.parent = level.layout;
    at.x = Screen::centerX();
    at.y = Screen::centerY() - ABOVE_CENTRE;
    auto banner = components::Composite::create(at);
    components::TextParams caption;
    caption.text = services::StringsService::getFormatted("formatted.waveNumberComplete", n);
    caption.font = std::string(utils::Fonts::titleFont);
    caption.fontSize = BIG_FONT_SIZE;
    caption.color = WHITE;
    // The text is made before the ribbon because the ribbon is sized from it: a text of 200 by 30
    // gets a ribbon of 240 by 50. The ribbon is then inserted first, so that the text lies over
    // it.
    auto text = components::Text::create(caption);
    components::ImageParams back;
    back.file = WAVE_COMPLETE_IMAGE;
    back.width = text->getWidth() + 40;
    back.height = text->getHeight() + 20;
    auto ribbon = components::Image::create(back);
    banner->insert(ribbon);
    banner->insert(text);
    ribbon->setY(2);
    run().shown.banner = banner;
    const std::weak_ptr<Level> weak = level.weak_from_this();
    tween(level, banner, tenthSize(BANNER_GROW_TIME, easing::outBack, [weak, banner] {
        const LevelPtr l = weak.lock();
        if (!l) return;
        after(*l, BANNER_STAY_TIME, [weak, banner] {
            const LevelPtr l = weak.lock();
            if (!l) return;
            tween(*l, banner, tenthSize(BANNER_SHRINK_TIME, easing::inBack, [weak, banner] {
                banner->remove();
                run().shown.banner.reset();
                // The pause before the next wave goes through after() too, so that pausing the
                // world holds it and endRun cancels it.
                if (const LevelPtr l = weak.lock()) after(*l, BEFORE_NEXT_WAVE, [weak] {
                        if (const LevelPtr again = weak.lock()) startNextWave(*again);
                    });
            }), false);
        });
    }), true);
}

// Runs once the wave's own completion handler has returned. The count and the record are written
// at once, before the banner delay, so a level that ends during the delay has them already.
void waveComplete(Level& level, int n) {
    level.wavesCompleted = n;
    if (level.gemCounter) level.gemCounter->saveGems();
    services::SurvivalLevelManagement& records = services::SurvivalLevelManagement::shared();
    const int index = level.survivalLevelIndex.value_or(0);
    const std::optional<int> best = records.getSurvivalHighestWaveCompleted(index);
    // Only a strictly higher wave is a record: with a best of 4, completing wave 4 changes nothing
    // and wave 5 is recorded. newRecord then stays true until the next startRun.
    if (!best || *best < n) {
        records.recordSurvivalHighestWaveCompleted(index, n);
        level.newRecord = true;
    }
    after(level, BEFORE_SHOW_COMPLETE_DELAY, [weak = level.weak_from_this(), n] {
        if (const LevelPtr l = weak.lock()) showBanner(*l, n);
    });
}

void startNextWave(Level& level) {
    Run& r = run();
    // An empty list would make the index below invalid; the run then stays active but no wave
    // starts.
    if (r.definitions.empty()) return;
    ++r.shown.waveNumber;
    // With 3 definitions, the step after wave 3 makes 4, which wraps to wave 1 of the next
    // iteration.
    if (r.shown.waveNumber > static_cast<int>(r.definitions.size())) {
        r.shown.waveNumber = 1;
        ++r.shown.waveItteration;
    }
    const int n = shownNumber(r);
    // A copy, because the completion handler is wrapped below. Wrapping the stored definition
    // would add another layer on every pass through the list, and each layer would report its own
    // old number.
    engine::WaveDefinition wave = r.definitions[static_cast<std::size_t>(r.shown.waveNumber - 1)];
    wave.level = std::make_shared<engine::WaveLevel>(engine::WaveLevel{level.playerEntity});
    wave.waveNumber = n;
    wave.waveItteration = r.shown.waveItteration;
    // The definition's own handler is moved into the wrapper before the assignment replaces it,
    // and it runs first. n is captured by value, so the completion reports this wave's number.
    wave.onComplete = [own = std::move(wave.onComplete), weak = level.weak_from_this(), n](const engine::WaveInfo& info) {
        if (own) own(info);
        if (const LevelPtr l = weak.lock()) waveComplete(*l, n);
    };
    if (level.waveCounter) level.waveCounter->setText(counterPrefix() + std::to_string(n));
    countDown(level, COUNTDOWN_FROM, [weak = level.weak_from_this(), wave = std::move(wave)] {
        const LevelPtr l = weak.lock();
        if (!l) return;
        if (l->gemCounter) l->gemCounter->saveGems();
        engine::Wave::execute(wave);
    });
}

// Holds or continues the countdown or banner step and hides the counter meanwhile. The executing
// wave is not touched here.
void holdOrGoOn(bool hold) {
    Run& r = run();
    if (const LevelPtr l = r.level.lock(); l && l->waveCounter) l->waveCounter->setVisible(!hold);
    platform::Timers& timers = components::services::timers();
    platform::Transitions& transitions = components::services::transitions();
    if (hold) {
        timers.pause(r.timer);
        if (r.transition) transitions.pause(r.transition);
    } else {
        timers.resume(r.timer);
        if (r.transition) transitions.resume(r.transition);
    }
}

void startRun(Level& level, const std::vector<engine::WaveDefinition>& definitions) {
    Run& r = run();
    // Drops everything left from an earlier run, its listeners included, before the new state is
    // filled in.
    r = Run{};
    r.level = level.weak_from_this();
    r.definitions = definitions;
    r.active = true;
    level.wavesCompleted = 0;
    level.newRecord = false;
    // The spaces hold the number's place while the counter is positioned; startNextWave sets the
    // real text.
    level.waveCounter = controls::hudText(counterPrefix() + "   ", COUNTER_FONT_SIZE, level.layout);
    level.waveCounter->setRight(controls::PauseControl::getLeft() - COUNTER_GAP);
    if (level.headerLayout) level.waveCounter->setTop(level.headerLayout->getBottom());
    utils::EventBus& bus = utils::EventBus::shared();
    r.listeners.push_back(bus.registerListener(utils::EventNames::WORLD_PAUSED, [](const utils::EventArgs&) { holdOrGoOn(true); }));
    r.listeners.push_back(bus.registerListener(utils::EventNames::WORLD_RESUMED, [](const utils::EventArgs&) { holdOrGoOn(false); }));
    startNextWave(level);
}

void endRun() {
    Run& r = run();
    // Listeners go first, so that no pause or resume event reaches the handles being cancelled
    // below.
    r.listeners.clear();
    components::services::timers().cancel(r.timer);
    if (r.transition) components::services::transitions().cancel(r.transition);
    engine::Wave::stop();
    r = Run{};
}

void saveLevelDetails(Level& level, const std::optional<LevelSceneParams>& sceneParams) {
    if (sceneParams) {
        components::require(sceneParams->survivalLevelIndex.has_value(),
                            "A survival level needs to have a survivalLevelIndex param (are you using the level_loader?).");
        level.survivalLevelIndex = sceneParams->survivalLevelIndex;
    } else {
        // Without scene parameters the index already stored on the level is kept, and it must
        // exist because the caption below dereferences it.
        components::require(level.survivalLevelIndex.has_value(),
                            "A survival level needs to have a survivalLevelIndex member (are you using the level_loader?).");
    }
    const std::string caption = utils::initcap(services::StringsService::getString("words.survival")) + " " +
                                services::SurvivalLevelManagement::shared().getSurvivalLevelCaption(*level.survivalLevelIndex);
    level.levelCaption = caption;
    level.levelName = caption;
}

}  // namespace

// Counts on across iterations: wave 3 of iteration 2 with 5 definitions is (2 - 1) * 5 + 3 = 8.
int shownWaveNumber(int waveNumber, int waveItteration, int definitionCount) {
    return (waveItteration - 1) * definitionCount + waveNumber;
}

SurvivalResult survivalResult(const Level& level) {
    SurvivalResult result;
    result.survivalLevelIndex = level.survivalLevelIndex.value_or(0);
    result.newRecord = level.newRecord;
    result.caption = services::StringsService::getString(level.newRecord ? "phrases.survivalNewRecord" : "phrases.survivalDied");
    const Run& r = run();
    // During a run the result is one less than the number on show, so wave 4 gives 3, and never
    // below 0. After endRun has reset the Run, the level's own count is used.
    result.wavesCompleted = r.active ? std::max(0, shownNumber(r) - 1) : level.wavesCompleted;
    result.killedEnemies = level.killedEnemies;
    result.playTime = level.startedTime ? components::services::clock().milliseconds() - *level.startedTime : 0;
    result.gemCounter = level.gemCounter;
    return result;
}

LevelPtr runningLevel() {
    // find() may give null, unlike run(), so asking before there has been a run is answered with
    // null.
    const Run* r = utils::runningGame().find<Run>();
    return r && r->active ? r->level.lock() : nullptr;
}

// The pointer leads into the Run, whose contents startRun and endRun replace, so ask again instead
// of keeping it.
const SurvivalShown* shown() {
    const Run* r = utils::runningGame().find<Run>();
    return r && r->active ? &r->shown : nullptr;
}

platform::SceneManager::Factory build(LevelParams levelParams) {
    components::require(levelParams.waves.has_value(), "Survival maps must have waves");
    FactoryParams factory;
    factory.saveLevelDetails = [](Level& level, const std::optional<LevelSceneParams>& sceneParams, const LevelParams&) {
        saveLevelDetails(level, sceneParams);
    };
    // The waves are copied into the hook because levelParams is moved away at the end; each start
    // then gets the full list again.
    factory.onLevelStart = [waves = *levelParams.waves](Level& level, std::function<void()> onStart) {
        startRun(level, waves);
        onStart();
    };
    factory.onLevelEnd = [](Level&) { endRun(); };
    factory.userWon = levelParams.userWon;
    factory.userLost = [](Level& level, double waitTime, std::optional<std::string>) {
        LevelHud::endPlay(level);
        // The wait belongs to the level's scope and the result is built only when it is over, so
        // the play time includes the wait.
        level.scope.performWithDelay(waitTime, [weak = level.weak_from_this()](const platform::TimerEvent&) {
            const LevelPtr l = weak.lock();
            if (!l) return;
            InputControl::pause();
            if (platform::SceneManager* scenes = SceneCommon::sceneManager())
                scenes->showOverlay(SURVIVAL_RESULTS_OVERLAY,
                                    {.effect = "ZoomIn", .time = RESULTS_EFFECT_TIME, .params = survivalResult(*l), .isModal = true});
        });
    };
    return LevelFactory::build(std::move(factory), std::move(levelParams));
}

}  // namespace levels::SurvivalFactory
