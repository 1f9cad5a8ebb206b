// Leaving a screen ends everything it made through its scope: timers, transitions, listeners of
// the runtime, the keys, the controller layer and the event bus, back handlers and display
// objects. The platform's and the modules' counters must be back where they were.
#include <gtest/gtest.h>

#include <any>
#include <ostream>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/display/display_object.h"
#include "platform/scene/scene_manager.h"
#include "scripts/controls/game_controller.h"
#include "scripts/levels/results.h"
#include "scripts/overlays/campaign_level_complete.h"
#include "scripts/overlays/level_intro.h"
#include "scripts/overlays/player_equip.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/common.h"
#include "scripts/scenes/level_chooser.h"
#include "scripts/scenes/overworld_editor.h"
#include "scripts/scenes/splash.h"
#include "scripts/scenes/title.h"
#include "scripts/services/after_level_popup.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/resource_loader.h"
#include "scripts/services/settings.h"
#include "scripts/utils/event_bus.h"

namespace {

// Registered by each test after start(), since every new game has its own scene manager. Its scene
// is a bare platform::Scene, which gives the counts a resting point.
constexpr const char* EMPTY_SCENE = "tests.empty";

// One snapshot of everything a screen can leave running or registered. The defaulted comparison
// covers every field, so a single leftover of one kind is enough to fail a test.
struct Counters {
    std::size_t timers = 0, transitions = 0, runtimeListeners = 0, keyListeners = 0, axisListeners = 0,
                busListeners = 0, controllerListeners = 0, backHandlers = 0, displayObjects = 0;
    bool operator==(const Counters&) const = default;
};

// GoogleTest prints both snapshots through this when they differ, so the failure names the kind of
// thing that was left. A new field needs a line here as well as in count().
std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "timers " << c.timers << ", transitions " << c.transitions << ", runtime listeners "
               << c.runtimeListeners << ", key listeners " << c.keyListeners << ", axis listeners " << c.axisListeners
               << ", bus listeners " << c.busListeners << ", controller listeners " << c.controllerListeners
               << ", back handlers " << c.backHandlers << ", display objects " << c.displayObjects;
}

struct LeavingScenes : menutest::MenuGame {
    // Some counts belong to the running game or its runtime, others are read from shared or static
    // state. Compare only snapshots taken within the same start().
    Counters count() {
        platform::Runtime& runtime = h->runtime();
        return {.timers = runtime.timers().activeCount(),
                .transitions = runtime.transitions().activeCount(),
                .runtimeListeners = runtime.listenerCount(),
                .keyListeners = game->input().events().keyListenerCount(),
                .axisListeners = game->input().events().axisListenerCount(),
                .busListeners = utils::EventBus::shared().listenerCount(),
                .controllerListeners = GameController::listenerCount(),
                .backHandlers = SceneCommon::liveBackHandlerCount(),
                .displayObjects = platform::DisplayObject::liveCount()};
    }
    // Onto a screen that makes nothing, until the one left is purged.
    void leave() {
        game->scenes().gotoScene(EMPTY_SCENE);
        // The scene change needs more than one step to finish; counting sooner could still find
        // objects of the scene being left.
        h->step(3);
    }
};

TEST_F(LeavingScenes, LeavingAnySceneLeavesNothingBehind) {
    for (const char* profile : {"desktop", "ouya"}) {
        SCOPED_TRACE(profile);
        start(profile);
        toTitle();
        game->scenes().registerScene(EMPTY_SCENE, [] { return std::make_unique<platform::Scene>(); });
        leave();
        // Taken on the empty scene after the title has been shown and left, so what start-up and
        // the title keep for good is already in it. Every visit below is compared with this one
        // snapshot, so something left by an early visit also fails the later ones.
        const Counters before = count();
        const bool simulator = std::string(profile) == "desktop";
        const struct Visit {
            const char* scene;
            platform::SceneParams params;
            const char* what;
        } visits[] = {
            {scenes::SPLASH_SCENE, {}, ""},
            {scenes::TITLE_SCENE, {}, ""},
            {scenes::GAME_TYPE_SCENE, {}, ""},
            {SceneCommon::WORLD_CHOOSER_SCENE, {}, ""},
            // The map (its camera, gestures, card fades and the step to the new level) and the grid.
            {SceneCommon::LEVEL_CHOOSER_SCENE, scenes::LevelChooserParams{.worldIndex = 1, .unlockedLevelIndex = 1}, "map"},
            {SceneCommon::LEVEL_CHOOSER_SCENE, scenes::LevelChooserParams{.worldIndex = 4}, "grid"},
            {scenes::OVERWORLD_EDITOR_SCENE, scenes::OverworldEditorParams{.worldIndex = 1}, "simulator only"},
            {scenes::OPTIONS_SCENE, {}, ""},
            {scenes::STATS_SCENE, {}, ""},
        };
        for (const Visit& visit : visits) {
            // The editor is visited on the desktop profile alone.
            if (!simulator && std::string(visit.scene) == scenes::OVERWORLD_EDITOR_SCENE) continue;
            game->scenes().gotoScene(visit.scene, {.params = visit.params});
            stepMs(1000);  // partway: the splash's timers and slides are still running
            // Guards against an empty pass: had the scene failed to open or already moved on by
            // itself, leaving it would prove nothing about it.
            ASSERT_EQ(game->scenes().currentSceneName(), visit.scene);
            leave();
            EXPECT_EQ(count(), before) << visit.scene << " " << visit.what;
        }
        // Each profile gets a new game and harness. The game is dropped first, while the harness
        // it runs on still exists.
        game.reset();
        h.reset();
    }
}

TEST_F(LeavingScenes, ALoadBehindTheLoadingOverlayLeavesNothingBehind) {
    start();
    game->scenes().registerScene(EMPTY_SCENE, [] { return std::make_unique<platform::Scene>(); });
    leave();
    const Counters before = count();
    for (const bool leftMidway : {false, true}) {
        SCOPED_TRACE(leftMidway ? "the scene is left during the load" : "the load runs to its end");
        // The steps do nothing, so what is counted comes from the loader and its overlay. They are
        // added anew for each pass, before start().
        for (const char* step : {"Map", "World", "Sounds"}) services::ResourceLoader::addStep(step, [] {});
        services::ResourceLoader::start();
        ASSERT_NE(game->scenes().overlay(), nullptr);
        if (leftMidway) leave();
        // Enough steps for the three loading steps to run out and the overlay to go. When the
        // scene was left midway, they also give a load that had carried on the chance to show
        // itself.
        h->step(5);
        ASSERT_EQ(game->scenes().overlay(), nullptr);
        EXPECT_EQ(count(), before);
    }
}

TEST_F(LeavingScenes, TheOverlaysBeforeALevelLeaveNothingBehind) {
    // Each shown over a stand-in level and closed halfway: the typewriter is typing, its sound
    // plays, the pulse has not started; or the whole level scene is left while it is shown.
    for (const char* profile : {"desktop", "ouya"}) {
        SCOPED_TRACE(profile);
        start(profile);
        game->scenes().registerScene(EMPTY_SCENE, [] { return std::make_unique<platform::Scene>(); });
        leave();
        // The game's one equipment service and its listeners stay for every later screen.
        services::gameEquipment();
        // Counted after the equipment service exists; otherwise its listeners would appear as
        // leftovers of the first overlay that uses it.
        const Counters before = count();
        const struct Case {
            const char* overlay;
            platform::SceneOptions options;
        } cases[] = {
            {overlays::PLAYER_EQUIP_OVERLAY, {.time = 300, .params = overlays::PlayerEquipParams{.onPlay = [] {}}}},
            {overlays::LEVEL_INTRO_OVERLAY,
             {.effect = "ZoomIn",
              .time = 300,
              .params = overlays::LevelIntroParams{.image = "images/intros/city.png", .text = "Hello<pause> there.", .onComplete = [] {}},
              .isModal = true}},
        };
        for (const Case& c : cases) {
            // Two ways to close: hideOverlay() with its own transition, or a scene change with no
            // call to hide the overlay. Both must end with no overlay and the same counts.
            for (const bool sceneLeft : {false, true}) {
                SCOPED_TRACE(std::string(c.overlay) + (sceneLeft ? ", the scene left under it" : ", hidden"));
                game->scenes().showOverlay(c.overlay, c.options);
                // The overlay's 300 ms entry is over by now, which leaves about 200 ms of its own
                // activity to interrupt.
                stepMs(500);
                ASSERT_NE(game->scenes().overlay(), nullptr);
                if (sceneLeft) {
                    leave();
                } else {
                    game->scenes().hideOverlay("ZoomOut", 300);
                    // Longer than the 300 ms zoom, so the overlay is gone before the count.
                    stepMs(500);
                }
                ASSERT_EQ(game->scenes().overlay(), nullptr);
                EXPECT_EQ(count(), before);
            }
        }
        game.reset();
        h.reset();
    }
}

TEST_F(LeavingScenes, LeavingTheResultsAtAnyMomentLeavesNothingBehind) {
    start();
    game->scenes().registerScene(EMPTY_SCENE, [] { return std::make_unique<platform::Scene>(); });
    leave();
    // Won with every enemy killed and no health lost. The same result serves all campaign visits,
    // including the one that goes on to the world's ending.
    const levels::LevelResult lastLevel{.worldIndex = 1, .levelIndex = 16, .won = true, .startingEnemies = 1, .killedEnemies = 1,
                                        .totalHps = 10, .remainingHps = 10};
    const levels::SurvivalResult survival{.survivalLevelIndex = 1, .caption = "x", .newRecord = true, .wavesCompleted = 4};
    // Touched once, so the module states these visits make exist before counting.
    services::SettingsService::get<bool>(services::SettingsService::Setting::LOCK_ON, true);
    const Counters before = count();
    // How far a visit gets before it is left. The survival visits share the first two values,
    // which for them only choose the waiting time.
    enum class Moment { STARS_GROWING, BUTTONS_SHOWN, SURVEY_OPEN, REVIEW_REQUEST, ENDING_PLAYING };
    const struct {
        const char* name;
        const char* overlay;
        // Holds a LevelResult or a SurvivalResult, whichever the overlay of that row takes.
        std::any params;
        Moment moment;
    } visits[] = {
        {"campaign, stars growing", levels::CAMPAIGN_RESULTS_OVERLAY, lastLevel, Moment::STARS_GROWING},
        {"campaign, buttons shown", levels::CAMPAIGN_RESULTS_OVERLAY, lastLevel, Moment::BUTTONS_SHOWN},
        {"campaign, survey open", levels::CAMPAIGN_RESULTS_OVERLAY, lastLevel, Moment::SURVEY_OPEN},
        {"campaign, review request", levels::CAMPAIGN_RESULTS_OVERLAY, lastLevel, Moment::REVIEW_REQUEST},
        {"campaign, world's ending", levels::CAMPAIGN_RESULTS_OVERLAY, lastLevel, Moment::ENDING_PLAYING},
        {"survival, lines fading in", levels::SURVIVAL_RESULTS_OVERLAY, survival, Moment::STARS_GROWING},
        {"survival, buttons shown", levels::SURVIVAL_RESULTS_OVERLAY, survival, Moment::BUTTONS_SHOWN},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.name);
        // Saved before the overlay opens. Only the review visit counts as not yet reviewed, so
        // Next brings up the request there, while in the ending visit Next is not held up by it.
        services::SettingsService::save(services::SettingsService::Setting::HAS_REVIEWED, visit.moment != Moment::REVIEW_REQUEST);
        game->scenes().gotoScene(EMPTY_SCENE);
        h->step(3);
        game->scenes().showOverlay(visit.overlay, {.effect = "ZoomIn", .time = 300, .params = visit.params, .isModal = true});
        // The entry takes 300 ms: at 500 the stars or lines are still animating, at 1100 the
        // buttons are there and Next can be pressed.
        stepMs(visit.moment == Moment::STARS_GROWING ? 500 : 1100);
        // Null for the survival overlay. It is used only for SURVEY_OPEN, which appears in a
        // campaign row alone.
        auto* campaign = dynamic_cast<overlays::CampaignLevelComplete*>(game->scenes().overlay());
        if (visit.moment == Moment::SURVEY_OPEN) campaign->openSurvey();
        if (visit.moment == Moment::REVIEW_REQUEST || visit.moment == Moment::ENDING_PLAYING) {
            h->pressKey("Backspace");  // Next
            h->step();
        }
        if (visit.moment == Moment::REVIEW_REQUEST) {
            // Makes sure the request really is up, so that the check after leaving has something
            // to find closed.
            ASSERT_NE(services::AfterLevelPopup::shownReviewScreen(), nullptr);
        }
        leave();
        // The shown review screen is tracked outside Counters, so it needs its own check.
        EXPECT_EQ(services::AfterLevelPopup::shownReviewScreen(), nullptr);
        EXPECT_EQ(count(), before);
    }
}

}  // namespace
