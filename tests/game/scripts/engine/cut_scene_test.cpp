// The cut-scene player: what it puts up at the start, the actions that wait, call, sound and pan
// (each a table of inputs and effects), a whole scripted cut scene on the manual clock to its
// completion, the camera's return, the World's pause, the three ways to skip, and that a cut
// scene stopped at any moment leaves nothing running.
#include "scripts/engine/cut_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/scripts/engine/cut_scene_test_support.h"
#include "scripts/components/assertion.h"
#include "scripts/components/rectangle.h"
#include "scripts/engine/world.h"
#include "scripts/services/strings.h"

namespace {

using namespace cutscenetest;
using engine::AnimationAction;
using engine::CameraPanAction;
using engine::DialogAction;
using engine::DialogImage;
using engine::FunctionAction;
using engine::ImageAction;
using engine::PauseAction;
using engine::SoundAction;
using CutScene::TransitionType;
namespace World = engine::World;

constexpr double NEAR = 1e-6;

CutSceneAction pause(double ms) { return {.kind = PauseAction{}, .time = ms}; }
CutSceneAction panTo(std::vector<CutScenePoint> path) { return {.kind = CameraPanAction{.path = std::move(path)}}; }
CutSceneAction dialog(std::string text) {
    return {.kind = DialogAction{.text = std::move(text), .image = DialogImage{"images/dialog/hogsworth.png", 50, 50}}};
}

using CutScenePlayer = CutSceneStage;

#define EXPECT_CENTRE(ex, ey)                     \
    do {                                          \
        const platform::Point c_ = viewCentre();  \
        EXPECT_NEAR(c_.x, (ex), 1e-3);            \
        EXPECT_NEAR(c_.y, (ey), 1e-3);            \
    } while (false)

// Starting

TEST_F(CutScenePlayer, PutsItsLayersOverTheLevelSwallowsTouchesAndStopsTheCameraFollowing) {
    startUp();
    components::RectangleParams below;
    below.width = SCREEN_WIDTH;
    below.height = SCREEN_HEIGHT;
    below.parent = level;
    int touchesBelow = 0;
    below.onTouch = [&](const platform::TouchEvent& e) {
        touchesBelow += e.phase == platform::TouchPhase::ended;
        return true;
    };
    components::Rectangle::create(below);

    CutSceneScript s = script({pause(1000)});
    s.pauseWorld = true;
    s.imagesFilesForPreload = {"images/intros/city.png"};
    bool layersWereUp = false;
    s.onStarted = [&] {
        const auto& d = CutScene::display();
        layersWereUp = d.layout && d.touchCapturer && World::isPaused() && !d.skipButton;
    };
    CutScene::execute(std::move(s));
    EXPECT_TRUE(layersWereUp);
    EXPECT_TRUE(CutScene::isPlaying());
    EXPECT_TRUE(World::isPaused());

    const engine::CutSceneDisplay& d = CutScene::display();
    EXPECT_EQ(level->getChild(level->nbrOfChildren())->component, d.layout) << "the topmost child of the parent";
    EXPECT_EQ(d.layout->getLeft(), 0);
    EXPECT_EQ(d.layout->getTop(), 0);
    // The preloaded picture waits unseen off the screen, then the touch layer, then the button.
    ASSERT_EQ(d.layout->nbrOfChildren(), 3u);
    const auto& preload = d.layout->getChild(1)->component;
    EXPECT_FALSE(preload->isVisible());
    EXPECT_EQ(preload->getWidth(), 1);
    EXPECT_EQ(preload->getX(), -100);
    EXPECT_EQ(d.layout->getChild(2)->component, d.touchCapturer);
    EXPECT_EQ(d.touchCapturer->getLeft(), 0);
    EXPECT_EQ(d.touchCapturer->getTop(), 0);
    EXPECT_EQ(d.touchCapturer->getWidth(), SCREEN_WIDTH);
    EXPECT_EQ(d.touchCapturer->getHeight(), SCREEN_HEIGHT);
    EXPECT_EQ(d.touchCapturer->getAlpha(), 0);
    EXPECT_EQ(d.skipButton->label->getText(), services::StringsService::getString("buttons.skip"));
    EXPECT_FALSE(d.skipButton->label->getText().empty());
    EXPECT_EQ(d.skipButton->getLeft(), SCREEN_WIDTH - 105);
    EXPECT_EQ(d.skipButton->getTop(), 5);
    EXPECT_DOUBLE_EQ(*CutScene::startedTime(), run.harness.runtime().milliseconds());

    tap(100, 200);
    EXPECT_EQ(touchesBelow, 0) << "the touch layer takes every touch";
    marker->setX(ANCHOR_X + 200);
    after(FRAME_MS);
    EXPECT_CENTRE(ANCHOR_X, ANCHOR_Y);  // no longer following

    after(1000);
    ASSERT_FALSE(CutScene::isPlaying());
    runFor(500);  // the camera's return
    EXPECT_EQ(completions, 1);
    EXPECT_CENTRE(ANCHOR_X + 200, ANCHOR_Y);
    EXPECT_TRUE(World::isPaused()) << "the end never resumes the World";
    tap(100, 200);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(CutScenePlayer, RefusesWhatItCannotPlayAndEndsCleanlyOnABadAction) {
    startUp();
    struct Case {
        const char* name;
        std::vector<CutSceneAction> actions;
        const char* message;
    } cases[] = {
        {"no actions", {}, "The cutScene must have actions to execute."},
        {"a path the map lacks", {{.kind = CameraPanAction{.pathName = "nowhere"}}}, "Could not find camera path map object [camera.path.nowhere]."},
        {"a pan without a path", {{.kind = CameraPanAction{}}}, "No path was provided for the camera pan action."},
        {"a picture without one", {{.kind = ImageAction{}}}, "Cut Scene action [Image] is not configured correctly (missing image or layers)."},
        {"an animation without frames", {{.kind = AnimationAction{}}}, "A cut scene animation needs at least one image."},
        {"a bad second action", {pause(0), {.kind = ImageAction{}}}, "Cut Scene action [Image] is not configured correctly (missing image or layers)."},
    };
    // A bad action met later fails inside the frame loop and reaches the unhandled-error hook.
    std::vector<std::string> reported;
    run.harness.runtime().setUnhandledErrorHandler([&reported](const platform::ErrorEvent& e) {
        reported.push_back(e.errorMessage);
        return true;
    });
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        const Counters before = count();
        try {
            CutScene::execute(script(std::move(c.actions)));
            after(0);
            EXPECT_EQ(reported, std::vector<std::string>{c.message});
        } catch (const components::AssertionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(CutScene::isPlaying());
        runFor(100);
        EXPECT_EQ(count(), before);
    }

    CutScene::execute(script({pause(100)}));
    EXPECT_THROW(CutScene::execute(script({pause(100)})), components::AssertionError);
    EXPECT_TRUE(CutScene::isPlaying());
}

// The actions that wait, call, sound and pan

TEST_F(CutScenePlayer, EachTimedActionHandsOnAfterItsTimeAndAZeroTimeLastsOneFrame) {
    startUp();
    bool called = false;
    struct Case {
        const char* name;
        CutSceneAction action;
        double ms;
        std::function<bool()> effect;  // seen as the action starts
    } cases[] = {
        {"a pause of 0", pause(0), 0, [] { return true; }},
        {"a pause", pause(500), 500, [] { return true; }},
        {"a pause without a time", {.kind = PauseAction{}}, 0, [] { return true; }},
        {"a function", {.kind = FunctionAction{[&called] { called = true; }}, .time = 300}, 300, [&called] { return called; }},
        {"a function without one", {.kind = FunctionAction{}, .time = 100}, 100, [] { return true; }},
        {"a sound", {.kind = SoundAction{services::SoundService::THUNK}, .time = 200}, 200, [this] { return effectPlays(); }},
        {"no sound", {.kind = SoundAction{}}, 0, [] { return true; }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        called = false;
        started.clear();
        CutScene::execute(script({c.action, mark("next")}));
        EXPECT_TRUE(c.effect());
        EXPECT_TRUE(started.empty()) << "the next action waits";
        if (c.ms > 0) {
            after(c.ms - 1);
            EXPECT_TRUE(started.empty());
            after(1);
        } else {
            after(0);
        }
        EXPECT_EQ(started, std::vector<std::string>{"next"});
        CutScene::stop();
        runFor(100);
    }
}

TEST_F(CutScenePlayer, AnActionPausesOrResumesTheWorldBeforeItRunsOrLeavesItAlone) {
    startUp();
    const struct Case {
        std::optional<bool> pauseWorld;
        bool pausedBefore;
        bool pausedDuring;
    } cases[] = {{true, false, true}, {false, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pauseWorld.value_or(-1) << " from " << c.pausedBefore);
        c.pausedBefore ? World::pause() : World::resume();
        std::optional<bool> seen;
        CutScene::execute(script({{.kind = FunctionAction{[&seen] { seen = World::isPaused(); }}, .pauseWorld = c.pauseWorld}}));
        EXPECT_EQ(seen, c.pausedDuring);
        runFor(500);
        EXPECT_EQ(World::isPaused(), c.pausedDuring) << "the end leaves the World as the action left it";
    }
}

TEST_F(CutScenePlayer, APanGoesAtItsOwnSpeedOnlyWithoutATimeAndEndsAtItsLastPoint) {
    startUp();
    const struct Case {
        std::optional<double> time, speed;
        double ms;  // 300 units at the speed that applies
    } cases[] = {{2000, std::nullopt, 200}, {std::nullopt, 3, 100}, {500, 3, 200}, {std::nullopt, std::nullopt, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.time.value_or(-1) << ", speed " << c.speed.value_or(-1));
        started.clear();
        CutScene::execute(script({{.kind = CameraPanAction{.path = std::vector<CutScenePoint>{{ANCHOR_X + 300, ANCHOR_Y}}, .speed = c.speed},
                                   .time = c.time},
                                  mark("next")}));
        after(c.ms - 2);
        EXPECT_TRUE(started.empty());
        after(2);
        EXPECT_EQ(started, std::vector<std::string>{"next"});
        EXPECT_CENTRE(ANCHOR_X + 300, ANCHOR_Y);
        CutScene::stop();
        runFor(500);
        EXPECT_CENTRE(ANCHOR_X, ANCHOR_Y);
    }
}

TEST_F(CutScenePlayer, APanByTheMapsPathNameStartsFromItsSecondPoint) {
    startUp();
    CutScene::execute(script({{.kind = CameraPanAction{.pathName = "intro", .transition = platform::easing::linear}}, mark("next")}));
    // Straight from the anchor to the second point, then down to the third.
    const double firstLeg = std::hypot(ANCHOR_X - INTRO_PATH[1].x, ANCHOR_Y - INTRO_PATH[1].y) / 1.5;
    const double secondLeg = std::hypot(INTRO_PATH[2].x - INTRO_PATH[1].x, INTRO_PATH[2].y - INTRO_PATH[1].y) / 1.5;
    after(firstLeg / 2);
    EXPECT_CENTRE((ANCHOR_X + INTRO_PATH[1].x) / 2, (ANCHOR_Y + INTRO_PATH[1].y) / 2);
    after(firstLeg / 2 + 0.001);
    EXPECT_CENTRE(INTRO_PATH[1].x, INTRO_PATH[1].y);
    after(secondLeg - 1);
    EXPECT_TRUE(started.empty());
    after(1.001);
    EXPECT_CENTRE(INTRO_PATH[2].x, INTRO_PATH[2].y);
    EXPECT_EQ(started, std::vector<std::string>{"next"});
}

TEST_F(CutScenePlayer, TheSameActionsPanTheSameWayEveryTime) {
    startUp();
    const std::vector<CutScenePoint> path{{ANCHOR_X + 300, ANCHOR_Y}, {ANCHOR_X + 300, ANCHOR_Y + 150}};
    const std::vector<CutSceneAction> ending{panTo(path), mark("panned")};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        started.clear();
        CutSceneScript s = script(ending);
        s.ignoreReanchoring = true;
        CutScene::execute(std::move(s));
        after(199);
        EXPECT_TRUE(started.empty());
        after(1);
        EXPECT_CENTRE(ANCHOR_X + 300, ANCHOR_Y);
        after(100);
        EXPECT_CENTRE(ANCHOR_X + 300, ANCHOR_Y + 150);
        EXPECT_EQ(started, std::vector<std::string>{"panned"});
        after(0);
        ASSERT_FALSE(CutScene::isPlaying());
        Camera::move({.x = ANCHOR_X, .y = ANCHOR_Y});  // back where the first run began
    }
    EXPECT_EQ(std::get<CameraPanAction>(ending[0].kind).path, path) << "the caller's path is untouched";
}

TEST_F(CutScenePlayer, AnEmptyPathMovesOnBeforeTheCallReturns) {
    startUp();
    CutScene::execute(script({panTo({}), mark("next"), pause(100)}));
    EXPECT_EQ(started, std::vector<std::string>{"next"});
    // A cut scene of nothing but an empty pan ends inside execute and keeps nothing.
    CutScene::stop();
    runFor(500);
    const Counters before = count();
    CutSceneScript s = script({panTo({})});
    s.ignoreReanchoring = true;
    CutScene::execute(std::move(s));
    EXPECT_FALSE(CutScene::isPlaying());
    EXPECT_EQ(completions, 2);
    after(0);
    EXPECT_EQ(count(), before);
}

// A whole cut scene

TEST_F(CutScenePlayer, AScriptedCutScenePlaysToItsCompletionOnTheManualClock) {
    startUp();
    World::pause();
    CutSceneScript s = script({
        panTo({{ANCHOR_X - 450, ANCHOR_Y}}),                          // 300 ms
        {.kind = PauseAction{}, .time = 300, .pauseWorld = false},  // the World runs from here on
        {.kind = ImageAction{.image = "images/intros/paradise.png", .transitionIn = TransitionType::FROM_RIGHT}, .time = 2000},
        dialog("Hello!"),
        dialog("Off we go."),
    });
    s.onComplete = [this] {
        ++completions;
        EXPECT_CENTRE(ANCHOR_X, ANCHOR_Y);
    };
    CutScene::execute(std::move(s));
    after(299);
    EXPECT_TRUE(World::isPaused());
    after(1);
    EXPECT_CENTRE(ANCHOR_X - 450, ANCHOR_Y);
    EXPECT_FALSE(World::isPaused());
    after(299);
    EXPECT_FALSE(CutScene::display().displayLayout);
    after(1);
    const auto strip = CutScene::display().displayLayout;
    ASSERT_TRUE(strip);
    // Just right of the screen, a millisecond into its slide (a transition made inside a timer
    // counts from the frame before).
    EXPECT_NEAR(strip->getLeft(), SCREEN_WIDTH, 2);
    runFor(2000);
    EXPECT_EQ(strip->getLeft(), 0) << "the picture slid in";
    EXPECT_FALSE(strip->isRemoved()) << "and stays beneath the dialogue";
    ASSERT_TRUE(CutScene::display().dialog.text);
    runFor(1000);
    EXPECT_EQ(CutScene::display().dialog.text->getText(), "Hello!");
    tapOn(*CutScene::display().dialog.background);
    ASSERT_TRUE(CutScene::display().dialog.text);
    EXPECT_EQ(CutScene::display().dialog.text->getText(), "");
    runFor(1000);  // a character every 50 ms, at most one a frame
    EXPECT_EQ(CutScene::display().dialog.text->getText(), "Off we go.");
    tapOn(*CutScene::display().dialog.background);
    EXPECT_FALSE(CutScene::isPlaying());
    EXPECT_EQ(completions, 0) << "not before the camera is back";
    runFor(1000);
    EXPECT_EQ(completions, 1);
    marker->setX(ANCHOR_X + 50);
    after(FRAME_MS);
    EXPECT_CENTRE(ANCHOR_X + 50, ANCHOR_Y);  // following again
}

// The end

TEST_F(CutScenePlayer, TheCameraReturnsAtTheReanchorSpeedOrStaysWhenAskedTo) {
    startUp();
    const std::vector<CutSceneAction> away{panTo({{ANCHOR_X + 300, ANCHOR_Y}})};
    CutSceneScript fast = script(away);
    fast.reanchorTime = 2000;
    CutScene::execute(std::move(fast));
    after(200);
    EXPECT_FALSE(CutScene::isPlaying());
    EXPECT_EQ(completions, 0);
    after(1);
    EXPECT_EQ(completions, 1) << "back almost at once";
    EXPECT_CENTRE(ANCHOR_X, ANCHOR_Y);

    CutSceneScript stay = script(away);
    stay.ignoreReanchoring = true;
    stay.onComplete = [this] {
        ++completions;
        EXPECT_FALSE(CutScene::isPlaying());
    };
    CutScene::execute(std::move(stay));
    after(200);
    EXPECT_EQ(completions, 2) << "inside the call that ended it";
    marker->setX(ANCHOR_X - 100);
    runFor(500);
    EXPECT_CENTRE(ANCHOR_X + 300, ANCHOR_Y);
}

TEST_F(CutScenePlayer, AReanchorSpeedThatIsNoneIsRefusedBeforeAnythingStarts) {
    startUp();
    const double speeds[] = {0, -5, std::nan(""), std::numeric_limits<double>::infinity()};
    for (const double speed : speeds) {
        SCOPED_TRACE(speed);
        const Counters before = count();
        CutSceneScript bad = script({pause(100)});
        bad.reanchorTime = speed;
        bad.pauseWorld = true;
        try {
            CutScene::execute(std::move(bad));
            ADD_FAILURE() << "played";
        } catch (const components::AssertionError& e) {
            EXPECT_STREQ(e.what(), "The cutScene's reanchorTime must be a speed above 0.");
        }
        EXPECT_FALSE(CutScene::isPlaying());
        EXPECT_FALSE(World::isPaused());
        EXPECT_EQ(count(), before);
    }
    // A cut scene that never returns the camera needs no speed; a good one plays to its end.
    CutSceneScript stay = script({pause(100)});
    stay.reanchorTime = 0;
    stay.ignoreReanchoring = true;
    CutScene::execute(std::move(stay));
    runFor(200);
    EXPECT_EQ(completions, 1);
    CutScene::execute(script({pause(100)}));
    runFor(2000);
    EXPECT_EQ(completions, 2);
}

TEST_F(CutScenePlayer, SkipsByTheButtonTheBackKeyAndTheControllersBOnce) {
    struct Case {
        const char* name;
        utils::Platform::Identity identity;
        bool controller;
        std::function<void(CutSceneStage&)> skip;
    } cases[] = {
        {"the Skip button", controls_test::DESKTOP, false, [](CutSceneStage& t) { t.tapOn(*CutScene::display().skipButton->getLayout()); }},
        {"the back key", controls_test::DESKTOP, false, [](CutSceneStage& t) { t.backKey(); }},
        {"the B button", controls_test::ANDROID, true, [](CutSceneStage& t) { t.release("buttonB"); }},
        {"the system back key with a controller", controls_test::ANDROID, true, [](CutSceneStage& t) { t.backKey(); }},
        {"the B button twice", controls_test::ANDROID, true, [](CutSceneStage& t) {
             t.release("buttonB");
             t.release("buttonB");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startUp(c.identity, c.controller);
        completions = 0;
        CutScene::execute(script({dialog("A long speech that is cut short."), mark("never")}));
        after(FRAME_MS);  // the back key is heard from the next timer pass
        c.skip(*this);
        EXPECT_FALSE(CutScene::isPlaying());
        EXPECT_FALSE(CutScene::display().layout);
        EXPECT_FALSE(typingSoundPlays());
        runFor(500);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(started.empty());
    }
}

TEST_F(CutScenePlayer, StoppedAtAnyMomentItLeavesNothingRunning) {
    startUp();
    const std::vector<CutSceneAction> everything{
        panTo({{ANCHOR_X + 300, ANCHOR_Y}, {ANCHOR_X + 300, ANCHOR_Y + 300}}),
        {.kind = ImageAction{.image = "images/intros/city.png", .transitionIn = TransitionType::FROM_RIGHT}, .time = 500},
        {.kind = ImageAction{.layers = std::vector<engine::PictureLayer>{{.image = "images/intros/city.png"},
                                                                           {.image = "images/intros/paradise.png",
                                                                            .width = 100,
                                                                            .height = 100,
                                                                            .transition = engine::LayerTransition{.x = 200, .time = 5000}}},
                             .transitionIn = TransitionType::THUNK,
                             .transitionOut = TransitionType::FADE},
         .time = 500},
        {.kind = AnimationAction{.images = {"images/intros/city.png", "images/intros/paradise.png"}, .animationTime = 200, .animationLoop = true},
         .time = 1000},
        dialog("Words that take a while to type out, with a <pause> in the middle."),
    };
    // Moments within the pan, the sliding picture, the drop and drift, the fade, the looping
    // animation and the half-typed dialogue.
    const double moments[] = {0.0, 150.0, 450.0, 700.0, 1000.0, 1600.0, 2200.0, 2600.0, 3200.0, 3700.0};
    for (const double ms : moments) {
        SCOPED_TRACE(ms);
        completions = 0;
        const Counters before = count();
        CutScene::execute(script(everything));
        runFor(ms);
        ASSERT_TRUE(CutScene::isPlaying());
        CutScene::stop();
        EXPECT_FALSE(typingSoundPlays());
        runFor(1000);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(count(), before);
        EXPECT_CENTRE(ANCHOR_X, ANCHOR_Y);
    }
    // Left where it stands, as when the level is left or restarted: at once nothing is left,
    // not even a pan under way or the frames' own stepping.
    for (const double ms : moments) {
        SCOPED_TRACE(ms);
        const Counters before = count();
        CutSceneScript s = script(everything);
        s.ignoreReanchoring = true;
        CutScene::execute(std::move(s));
        runFor(ms);
        ASSERT_TRUE(CutScene::isPlaying());
        CutScene::stop();
        EXPECT_EQ(count(), before);
        Camera::move({.x = ANCHOR_X, .y = ANCHOR_Y});
    }
    completions = 0;
    CutScene::stop();  // with nothing playing: nothing
    EXPECT_EQ(completions, 0);
}

}  // namespace
