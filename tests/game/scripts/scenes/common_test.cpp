/*
 * Drives the shared back handlers and orientation helpers with key releases, frame steps and scene
 * changes, and checks which handlers ran and in what order. A handler can be reached two ways: by
 * the back key, through a listener that starts at the next timer pass, and by the controller's B
 * button, registered at once if a controller is connected when the handler is added. Tests
 * therefore call startUp first, add handlers, step a frame where the back key matters, then
 * release keys. Recorders write into one shared list, which take() reads and empties. The last two
 * tests cover which turns of the device count and how a scene reloads on them.
 */
#include "scripts/scenes/common.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/controls/controller_fixture.h"
#include "platform/scene/scene_manager.h"
#include "support/game_harness.h"

namespace {

using namespace controls_test;
using platform::Orientation;

// Back handlers and orientation helpers on a headless runtime; keys go through the layer's
// dispatcher, timers run with each frame.
struct SceneHelpers : ControllerLayer {
    harness::GameHarness h;
    // Built from the harness above it, so the declaration order of these two members matters.
    platform::SceneManager scenes{h.stage().scenes(), h.runtime().transitions(), 480, 320};
    std::vector<std::string> ran;
    // Set when a back press is left to the platform. Nothing here sets it back, so tests clear it
    // before the press they check.
    bool systemBack = false;

    // Handlers live in SceneCommon and the recorders capture this fixture, so they are cleared
    // before its members go away.
    ~SceneHelpers() override { SceneCommon::clearAllBackHandlers(); }

    // The layer, then the back handlers, as start-up wires them.
    void startUp(const utils::Platform::Identity& identity, bool debugController = false) {
        if (debugController) {
            startWithDebugController(identity);
        } else {
            start(identity);
        }
        // The dispatcher needs the platform's back key name and system action before handlers are
        // tested: a back press that handlers decline ends in that action.
        events.setBackKeyName(identity.platformName == "Android" ? "back" : "deleteBack");
        events.setSystemBackAction([this] { systemBack = true; });
        SceneCommon::init({.events = events,
                           .timers = h.runtime().timers(),
                           .scenes = &scenes,
                           .onOrientation = [this](auto l) { return h.runtime().onOrientation(std::move(l)); },
                           .deviceOrientation = h.runtime().orientation()});
    }
    // The result is the handler's answer to the key: false leaves the back key to the system. It
    // does not stop other handlers from running.
    SceneCommon::BackAction recorder(std::string name, bool result = true) {
        return [this, name, result] {
            ran.push_back(name);
            return result;
        };
    }
    // Empties the list as it returns it, so each check sees just what ran since the one before.
    std::vector<std::string> take() { return std::exchange(ran, {}); }
};

// The pending registrationTimer marks a handler that does not hear the back key yet. A release
// before the step is lost, not queued, and the same release after it runs the handler.
TEST_F(SceneHelpers, TheBackKeyReachesAHandlerFromTheNextTimerPass) {
    startUp(DESKTOP);
    auto handle = SceneCommon::addBackHandler(recorder("screen"));
    EXPECT_TRUE(handle->registrationTimer);
    release("deleteBack");
    EXPECT_TRUE(take().empty());
    h.step();
    EXPECT_FALSE(handle->registrationTimer);
    press("deleteBack");
    release("escape");
    EXPECT_TRUE(take().empty());  // only the release of the back key counts
    release("deleteBack");
    EXPECT_EQ(take(), std::vector<std::string>{"screen"});
}

// The handler removes itself and adds its successor while the key event is still being delivered.
// If the successor heard that same release, the list would end as first, next, next.
TEST_F(SceneHelpers, AHandlerAddedDuringTheKeyEventDoesNotHearIt) {
    startUp(DESKTOP);
    // Declared ahead because the lambda reads the handle through a reference; by the time it runs,
    // the assignment has been made.
    SceneCommon::BackHandlePtr first, next;
    first = SceneCommon::addBackHandler([&] {
        ran.push_back("first");
        SceneCommon::removeBackHandler(first);
        next = SceneCommon::addBackHandler(recorder("next"));  // the back press opened another screen
        return true;
    });
    h.step();
    release("deleteBack");
    h.step();
    release("deleteBack");
    EXPECT_EQ(take(), (std::vector<std::string>{"first", "next"}));
}

// Removal must also cancel the pending timer; otherwise the step below would start a listener for
// a handler that is already gone.
TEST_F(SceneHelpers, AHandlerRemovedBeforeItsTimerNeverHearsAKey) {
    startUp(DESKTOP);
    auto handle = SceneCommon::addBackHandler(recorder("gone"));
    SceneCommon::removeBackHandler(handle);
    SceneCommon::removeBackHandler(handle);  // twice: no harm
    SceneCommon::removeBackHandler(nullptr);
    h.step();
    release("deleteBack");
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
}

// Both recorders answer true and both still run, so a true answer does not end the round.
TEST_F(SceneHelpers, EveryLiveHandlerHearsTheBackKeyOldestFirst) {
    startUp(DESKTOP);
    const auto program = SceneCommon::addBackHandler(recorder("program"));
    const auto screen = SceneCommon::addBackHandler(recorder("screen"));
    h.step();
    release("deleteBack");
    EXPECT_EQ(take(), (std::vector<std::string>{"program", "screen"}));
    // The two handles are still held here, so clearing must silence handlers whatever their owners
    // keep.
    SceneCommon::clearAllBackHandlers();
    release("deleteBack");
    EXPECT_TRUE(take().empty());
}

// SceneCommon does not keep these handlers alive: dropping the caller's last handle ends one on
// both the back key and the B button, with no explicit removal.
TEST_F(SceneHelpers, AHandlerEndsWithItsLastOwner) {
    startUp(ANDROID);
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    auto kept = SceneCommon::addBackHandler(recorder("kept", false));
    auto dropped = SceneCommon::addBackHandler(recorder("dropped", false));
    h.step();
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 2u);
    dropped.reset();
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);
    release("back");
    release("buttonB");
    // One run for the back key and one for the B button.
    EXPECT_EQ(take(), (std::vector<std::string>{"kept", "kept"}));
    kept.reset();
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
    release("buttonB");
    EXPECT_TRUE(take().empty());
}

// The program handler looks at the current scene: it consumes the back key on the splash scene and
// declines it on the title, where the system action then runs.
TEST_F(SceneHelpers, TheProgramHandlerLeavesTheBackKeyToTheSystemOnTheTitleOnly) {
    struct Plain : platform::Scene {};
    // Empty scenes under the real names are enough, since the outcome turns on the current scene's
    // name.
    scenes.registerScene("scripts.scenes.title", [] { return std::make_unique<Plain>(); });
    scenes.registerScene("scripts.scenes.splash", [] { return std::make_unique<Plain>(); });
    startUp(ANDROID);
    const auto stale = SceneCommon::addBackHandler(recorder("stale"));
    // This test keeps no handle to the program handler, yet it stays live, unlike handlers added
    // through addBackHandler.
    SceneCommon::addProgramBackHandler();
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);  // the earlier ones are cleared
    h.step();
    const struct {
        const char* scene;
        bool systemBack;
    } cases[] = {{"scripts.scenes.splash", false}, {"scripts.scenes.title", true}};
    for (const auto& c : cases) {
        scenes.gotoScene(c.scene);
        systemBack = false;
        release("back");
        EXPECT_EQ(systemBack, c.systemBack) << c.scene;
    }
    EXPECT_TRUE(take().empty());
}

// Each identity listens for one back key and ignores the other platform's. The iPhone has none, so
// its handler gets no key listener at all.
TEST_F(SceneHelpers, TheBackKeyIsTheIdentitys) {
    const struct {
        utils::Platform::Identity identity;
        const char* heard;    // released, reaches the handler
        const char* ignored;  // released, does not
    } cases[] = {{ANDROID, "back", "deleteBack"}, {DESKTOP, "deleteBack", "back"}, {IPHONE, nullptr, "back"}};
    for (const auto& c : cases) {
        startUp(c.identity);
        auto handle = SceneCommon::addBackHandler(recorder("handler"));
        // Checked before the step: the listener exists as soon as the handler is added, and the
        // timer merely starts it.
        EXPECT_EQ(static_cast<bool>(handle->keyListener), c.heard != nullptr) << c.identity.platformName;
        h.step();
        release(c.ignored);
        if (c.heard) release(c.heard);
        EXPECT_EQ(take().size(), c.heard ? 1u : 0u) << c.identity.platformName;
        SceneCommon::clearAllBackHandlers();
    }
}

// The controller is looked for when a handler is added, so one plugged in later does not give the
// earlier handler a B listener.
TEST_F(SceneHelpers, TheBButtonReachesOnlyHandlersAddedWhileAControllerWasConnected) {
    startUp(ANDROID);
    auto early = SceneCommon::addBackHandler(recorder("early"));
    EXPECT_FALSE(early->gameControllerId);
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    auto later = SceneCommon::addBackHandler(recorder("later", false));
    ASSERT_TRUE(later->gameControllerId);
    EXPECT_TRUE(later->gameControllerId->starts_with(SceneCommon::BACK_ID_PREFIX));
    h.step();
    release("buttonB");
    EXPECT_EQ(take(), std::vector<std::string>{"later"});
    release("back");  // the back key still reaches both
    EXPECT_EQ(take(), (std::vector<std::string>{"early", "later"}));
}

// No step is needed here, because B listeners are registered at once and not by the timer. All
// three answer true, and all three still run.
TEST_F(SceneHelpers, EveryBListenerRunsOldestFirstWhateverItAnswers) {
    startUp(DESKTOP, true);  // the debug controller counts as connected
    const auto program = SceneCommon::addBackHandler(recorder("program", true));
    const auto screen = SceneCommon::addBackHandler(recorder("screen", true));
    GameController::registerListener("cutScene", GameController::EventType::B_BUTTON, [this](GameController::Payload) {
        ran.push_back("skip");
        return true;
    });
    release("buttonB");
    EXPECT_EQ(take(), (std::vector<std::string>{"program", "screen", "skip"}));
}

// On Android a single back release can arrive both as the B button and as the back key. The
// handler must run once for the pair, and its answer must still decide whether the system acts.
TEST_F(SceneHelpers, OnAndroidOneBackPressRunsTheHandlerOnce) {
    startUp(ANDROID);
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    auto handle = SceneCommon::addBackHandler(recorder("handler", false));
    release("back");  // before the key listener starts: heard as the B button alone
    EXPECT_EQ(take(), std::vector<std::string>{"handler"});
    h.step();
    // Cleared because the first release may already have set it.
    systemBack = false;
    release("back");  // both the B button and the back key now: still one run
    EXPECT_EQ(take(), std::vector<std::string>{"handler"});
    EXPECT_TRUE(systemBack);  // its answer, false, still reaches the platform
    release("buttonB");
    EXPECT_EQ(take(), std::vector<std::string>{"handler"});
}

// The check remembers the side it last accepted, so the order of the cases matters. From right,
// left is accepted and its repeat refused; the portrait turns are refused without changing the
// remembered side, so right is then accepted.
TEST_F(SceneHelpers, AnOrientationChangeIsAcceptedOnceForTheOtherLandscapeSide) {
    startUp(DESKTOP);
    ASSERT_EQ(h.runtime().orientation(), Orientation::landscapeRight);
    const struct {
        Orientation turn;
        bool accepted;
    } cases[] = {
        {Orientation::landscapeRight, false}, {Orientation::landscapeLeft, true},
        {Orientation::landscapeLeft, false},  {Orientation::portrait, false},
        {Orientation::portraitUpsideDown, false}, {Orientation::landscapeRight, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneCommon::isValidOrientationChange(c.turn), c.accepted) << platform::orientationName(c.turn);
}

TEST_F(SceneHelpers, TurningTheDeviceReloadsTheScreenWhileItIsEntered) {
    // A local class cannot use an ordinary local variable of its function, so the counter is
    // static, and it is zeroed because a static keeps its value if the test is repeated in one
    // process.
    static int creates = 0;
    creates = 0;
    struct Menu : platform::Scene {
        void create(const platform::SceneEvent&) override { ++creates; }
        void enter(const platform::SceneEvent&) override { SceneCommon::orientationEnterSceneHandler(*this); }
        void exit(const platform::SceneEvent&) override { SceneCommon::orientationExitSceneHandler(*this); }
    };
    struct Plain : platform::Scene {};
    scenes.registerScene("scripts.scenes.menu", [] { return std::make_unique<Menu>(); });
    scenes.registerScene("scripts.scenes.other", [] { return std::make_unique<Plain>(); });
    startUp(DESKTOP);
    scenes.gotoScene("scripts.scenes.menu");
    EXPECT_EQ(creates, 1);

    // Left reloads the scene, giving 2 creates. Portrait is ignored, and left again is still the
    // accepted side, so the count stays at 2 until right makes it 3.
    const struct {
        Orientation turn;
        int creates;
    } turns[] = {{Orientation::landscapeLeft, 2}, {Orientation::portrait, 2}, {Orientation::landscapeLeft, 2},
                 {Orientation::landscapeRight, 3}};
    for (const auto& t : turns) {
        h.runtime().setOrientation(t.turn);
        h.step();
        EXPECT_EQ(creates, t.creates) << platform::orientationName(t.turn);
    }

    // Leaving runs the exit helper. The turn to left would be accepted after right, so a count
    // still at 3 shows that the old scene no longer reacts.
    scenes.gotoScene("scripts.scenes.other");
    h.runtime().setOrientation(Orientation::landscapeLeft);
    h.step();
    EXPECT_EQ(scenes.currentSceneName(), "scripts.scenes.other");
    EXPECT_EQ(creates, 3);
}

}  // namespace
