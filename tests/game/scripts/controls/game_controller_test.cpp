/*
 * Feeds the controller layer with device names, axis values and keys, and checks the events,
 * device lists, captions and image paths that come out. Axis numbers turn into stick and trigger
 * events through a map chosen by the controller's model, while key names turn into button events
 * on release. Most tests start the layer under a platform identity, register or plug in a pad, and
 * then compare the recorded event strings, which take() hands over and clears. The layer is
 * reached through static calls, so its state is shared by the whole program and each test has to
 * start it anew.
 */
#include "scripts/controls/game_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller_fixture.h"
#include "platform/input/runtime_input.h"
#include "support/game_harness.h"

namespace {

using namespace controls_test;
using GameController::EventType;

// Records every controller event as "NAME" or "NAME payload".
struct RecordingLayer : ControllerLayer {
    std::vector<std::string> fired;

    void listenToAll() {
        // Walks the enum by number, which relies on its values running from 0 without gaps up to
        // EVENT_TYPE_COUNT.
        for (int t = 0; t < GameController::EVENT_TYPE_COUNT; ++t) {
            const auto type = static_cast<EventType>(t);
            GameController::registerListener("test", type, [this, type](GameController::Payload payload) {
                std::string entry = GameController::eventTypeName(type);
                // Keeps the first five characters, so values are cut and not rounded, and the
                // number of decimals depends on the size: 0.3 gives "0.300", 90 gives "90.00" and
                // 135 gives "135.0". Expected strings have to be written in this form.
                if (payload) entry += " " + std::to_string(*payload).substr(0, 5);
                fired.push_back(entry);
                // The recorder never claims an event, so listeners registered after it still run.
                return false;
            });
        }
    }
    std::vector<std::string> take() { return std::exchange(fired, {}); }
};

TEST(ControllerModel, RecognisedByTheStartOfTheUpperCasedName) {
    const struct {
        const char* displayName;
        std::string_view model;
    } cases[] = {
        {"Amazon Fire Game Controller", GameController::ControllerTypes::AMAZON},
        {"OUYA Game Controller", GameController::ControllerTypes::OUYA},
        {"NVIDIA Corporation NVIDIA Controller v01.03", GameController::ControllerTypes::NVIDIA},
        {"Xbox 360 Wireless Receiver (Generic USB Pad)", GameController::ControllerTypes::XBOX_360},
        {"PLAYSTATION(R)3 Controller", GameController::ControllerTypes::PS3},
        {"Moga Pro HID pad two", GameController::ControllerTypes::MOGA_PRO},
        {"Green Throttle", GameController::ControllerTypes::GREEN_THROTTLE},
        {"Acme Joypad", "ACME JOYPAD"},
        {"Moga Pr", "MOGA PR"},  // a prefix cut short is no model
    };
    // Only the beginning of the name has to match, so what follows, such as a version or a
    // bracketed note, is ignored. A name that matches no model comes back whole in upper case:
    // "Acme Joypad" gives "ACME JOYPAD".
    for (const auto& c : cases) EXPECT_EQ(GameController::modelName(c.displayName), c.model) << c.displayName;
}

TEST_F(RecordingLayer, EachModelsAxesTakeTheRolesOfItsMap) {
    using GameController::AxisRecord;
    start(ANDROID);
    const struct {
        const char* name;
        int axes;
        // The order is left stick x and y, right stick x and y, left trigger, right trigger, each
        // an axis number counted from 1; 0 stands for no axis. In {1, 2, 4, 5, 3, 6} axis 3 is
        // therefore the left trigger and axes 4 and 5 are the right stick.
        AxisRecord expected;
    } cases[] = {
        {"Amazon Fire Game Controller", 6, {1, 2, 3, 4, 6, 5}},
        {"OUYA Game Controller", 6, {1, 2, 4, 5, 3, 6}},
        {"NVIDIA Corporation NVIDIA Controller", 6, {1, 2, 4, 5, 3, 6}},
        {"Xbox 360 Wireless Receiver", 6, {1, 2, 4, 5, 3, 6}},
        {"PLAYSTATION(R)3 Controller", 14, {1, 2, 3, 4, 13, 14}},
        {"PLAYSTATION(R)3 Controller", 6, {1, 2, 3, 4, 0, 0}},  // too few axes for its triggers
        {"Moga Pro HID", 6, {1, 2, 3, 4, 6, 5}},
        {"Green Throttle", 6, {1, 2, 4, 5, 3, 6}},
        {"Acme Joypad", 6, {1, 2, 4, 5, 3, 6}},  // no map of its own: the default one
        {"OUYA Game Controller", 0, {}},         // no axes: buttons only
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh descriptor for each case keeps the maps apart. Several cases share a model, and
        // registering the same model again under one descriptor is treated as a repeat.
        const std::string descriptor = "Joystick " + std::to_string(++n);
        GameController::registerController(GameController::makeDevice(descriptor, c.name, c.axes));
        // The pad without axes still has a record, just one with no roles filled in, so it
        // compares equal to {}.
        EXPECT_EQ(GameController::axisRecord(descriptor), c.expected) << c.name << " with " << c.axes << " axes";
    }
}

TEST_F(RecordingLayer, RegisteringAgainCountsOnceAndRemapsOnlyForAnotherModel) {
    start(ANDROID);
    GameController::registerController(GameController::makeDevice("Joystick 1", "OUYA Game Controller", 6));
    // Names are compared in upper case, so this is the same pad again: the count stays at 1 and no
    // second analytics event is sent.
    GameController::registerController(GameController::makeDevice("Joystick 1", "ouya game controller", 6));
    EXPECT_EQ(GameController::connectedControllersCount(), 1);
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0], (std::map<std::string, std::string>{{"event", "Controller Connected"},
                                                                {"descriptor", "Joystick 1"},
                                                                {"displayName", "OUYA GAME CONTROLLER"},
                                                                {"type", "joystick"}}));

    // The same descriptor with another model replaces the entry. The count stays at 1, but a new
    // connection event goes out and the axes are mapped again: the left trigger moves from axis 3
    // to axis 6.
    GameController::registerController(GameController::makeDevice("Joystick 1", "Amazon Fire Game Controller", 6));
    EXPECT_EQ(GameController::connectedControllersCount(), 1);
    EXPECT_EQ(GameController::connectedControllers().at("Joystick 1"), GameController::ControllerTypes::AMAZON);
    EXPECT_EQ(analytics.size(), 2u);
    EXPECT_EQ(GameController::axisRecord("Joystick 1")->left_trigger, 6);
}

TEST_F(RecordingLayer, StickEventsFireMovedWithTheAngleOrStoppedInsideTheDeadZone) {
    start(ANDROID);
    GameController::registerController(GameController::makeDevice("Joystick 1", "OUYA Game Controller", 6));
    listenToAll();
    // Each axis change is sent alone and judged with the last value kept for the other axis,
    // against an edge of 0.4. A value that left the stick stopped is not carried over: x 0.3 and
    // then y 0.3 gives two stops, not a move on 0.6. After a real move it does count: with y at
    // -0.3, x 0.05 makes 0.35, a stop. Angles run clockwise from the right, so x 0.5 with y -0.3
    // gives 329, not -31.
    const struct {
        const char* what;
        std::vector<std::pair<int, double>> axes;  // number, value
        std::vector<std::string> expected;
    } cases[] = {
        {"at rest, x 0.3 then y 0.3: each judged alone", {{1, 0.3}, {2, 0.3}},
         {"LEFT_JOYSTICK_STOPPED", "LEFT_JOYSTICK_STOPPED"}},
        {"x 0.4 is on the edge, outside", {{1, 0.4}}, {"LEFT_JOYSTICK_MOVED 0.000"}},
        {"then down, left, up", {{1, 0.0}, {2, 1.0}, {1, -1.0}, {2, 0.0}, {2, -1.0}, {1, 0.0}},
         {"LEFT_JOYSTICK_STOPPED", "LEFT_JOYSTICK_MOVED 90.00", "LEFT_JOYSTICK_MOVED 135.0", "LEFT_JOYSTICK_MOVED 180.0",
          "LEFT_JOYSTICK_MOVED 225.0", "LEFT_JOYSTICK_MOVED 270.0"}},
        {"the sum of both decides", {{1, 0.5}, {2, -0.3}, {1, 0.05}},
         {"LEFT_JOYSTICK_MOVED 0.000", "LEFT_JOYSTICK_MOVED 329.0", "LEFT_JOYSTICK_STOPPED"}},
        {"right stick on 4 and 5", {{4, 0.0}, {5, 0.9}, {5, 0.1}}, {"RIGHT_JOYSTICK_STOPPED", "RIGHT_JOYSTICK_MOVED 90.00",
                                                                   "RIGHT_JOYSTICK_STOPPED"}},
    };
    // The left stick starts each case at rest.
    for (const auto& c : cases) {
        axis("Joystick 1", 1, 0);
        axis("Joystick 1", 2, 0);
        // Bringing the stick to rest raises events of its own, which must not count towards the
        // case.
        take();
        for (const auto& [number, value] : c.axes) axis("Joystick 1", number, value);
        EXPECT_EQ(take(), c.expected) << c.what;
    }
}

TEST_F(RecordingLayer, TriggersFireDownOnTheRiseMovedAboveAndUpBelow) {
    start(ANDROID);
    GameController::registerController(GameController::makeDevice("Joystick 1", "OUYA Game Controller", 6));
    listenToAll();
    // Traced value by value: 0.3 rises from rest, so down; 0.5 and 0.35 stay above the border, so
    // moved, even though the second one falls; 0.2, 0.1 and 0.05 lie below it, and each gives
    // another up. A listener must therefore expect several ups for one press. After them 0.9
    // counts as a new press.
    for (double v : {0.3, 0.5, 0.35, 0.2, 0.1, 0.05, 0.9}) axis("Joystick 1", 3, v);
    EXPECT_EQ(take(), (std::vector<std::string>{"LEFT_TRIGGER_DOWN 0.300", "LEFT_TRIGGER_MOVED 0.500",
                                                "LEFT_TRIGGER_MOVED 0.350", "LEFT_TRIGGER_UP 0.200",
                                                "LEFT_TRIGGER_UP 0.100", "LEFT_TRIGGER_UP 0.050",
                                                "LEFT_TRIGGER_DOWN 0.900"}));
    // On this model axis 6 is the right trigger. It keeps its own pressed state, so its first
    // value is a down although the left trigger is still held at 0.9.
    for (double v : {0.6, 0.7, 0.0}) axis("Joystick 1", 6, v);
    EXPECT_EQ(take(), (std::vector<std::string>{"RIGHT_TRIGGER_DOWN 0.600", "RIGHT_TRIGGER_MOVED 0.700",
                                                "RIGHT_TRIGGER_UP 0.000"}));
}

TEST_F(RecordingLayer, AxisEventsAreHandledForSticksOnly) {
    start(ANDROID);
    // One axis more than the model's map uses, which provides axis 7 as an existing axis without a
    // role.
    GameController::registerController(GameController::makeDevice("Joystick 1", "OUYA Game Controller", 7));
    EXPECT_TRUE(axis("Joystick 1", 1, 0.5));
    EXPECT_TRUE(axis("Joystick 1", 5, 0.5));
    // The result tells whether the axis event was claimed. Triggers do raise controller events,
    // but unlike the sticks they leave the axis event open for others.
    EXPECT_FALSE(axis("Joystick 1", 3, 0.5));
    EXPECT_FALSE(axis("Joystick 1", 7, 0.5));  // carries no role
    EXPECT_FALSE(axis("Joystick 9", 1, 0.5));  // never registered
}

TEST_F(RecordingLayer, EveryKeyOfTheMapRaisesItsButtonOnRelease) {
    start(ANDROID);
    listenToAll();
    // Two pairs of keys share a button: "center" also gives A and "back" also gives B, so a
    // listener cannot tell which key was used.
    const struct {
        const char* key;
        const char* event;
    } cases[] = {
        {"buttonA", "A_BUTTON"},
        {"center", "A_BUTTON"},
        {"buttonB", "B_BUTTON"},
        {"back", "B_BUTTON"},
        {"buttonX", "X_BUTTON"},
        {"buttonY", "Y_BUTTON"},
        {"up", "DPAD_UP"},
        {"right", "DPAD_RIGHT"},
        {"down", "DPAD_DOWN"},
        {"left", "DPAD_LEFT"},
        {"buttonSelect", "SELECT_BUTTON"},
        {"buttonStart", "START_BUTTON"},
        {"buttonMode", "MODE_BUTTON"},
        {"menu", "MENU_BUTTON"},
        {"leftShoulderButton1", "LEFT_SHOULDER_BUTTON"},
        {"rightShoulderButton1", "RIGHT_SHOULDER_BUTTON"},
        {"leftJoystickButton", "LEFT_JOYSTICK_BUTTON"},
        {"rightJoystickButton", "RIGHT_JOYSTICK_BUTTON"},
    };
    for (const auto& c : cases) {
        // The press must stay silent. If it raised the event too, each button would fire twice.
        press(c.key);
        EXPECT_TRUE(take().empty()) << c.key << " down";
        release(c.key);
        EXPECT_EQ(take(), std::vector<std::string>{c.event}) << c.key;
    }
    // Keys outside the map raise nothing, even on release.
    release("a");
    release("deleteBack");
    EXPECT_TRUE(take().empty());
}

TEST_F(RecordingLayer, TheKeyGoesOnToLaterKeyListeners) {
    start(ANDROID);
    listenToAll();
    std::vector<std::string> later;
    // Added after the layer has started, so it stands behind the layer's own key listener and runs
    // only if that one leaves the key unclaimed.
    auto sub = events.addKeyListener([&](platform::KeyEvent& e) {
        later.push_back(e.keyName);
        return false;
    });
    // Claiming the controller event ends the dispatch among controller listeners only. The key
    // event below it stays unclaimed, so the later key listener still sees "buttonA".
    GameController::registerListener("claims", EventType::A_BUTTON, [](GameController::Payload) { return true; });
    release("buttonA");
    EXPECT_EQ(later, std::vector<std::string>{"buttonA"});
}

TEST_F(RecordingLayer, DispatchStopsAtTheFirstListenerThatHandles) {
    start(ANDROID);
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i)
        GameController::registerListener("id" + std::to_string(i), EventType::DPAD_DOWN, [&ran, i](GameController::Payload) {
            ran.push_back(i);
            // The second listener claims the event, so the third is not called and `ran` ends at
            // {1, 2}. Listeners run in the order they were registered.
            return i == 2;
        });
    release("down");
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(RecordingLayer, UnregisterIdTakesItsCallableOutOfEveryList) {
    start(ANDROID);
    std::vector<std::string> ran;
    // Held by a shared pointer so that the very same callable can be registered several times; the
    // removal below depends on that identity.
    auto shared = std::make_shared<const GameController::Listener>([&](GameController::Payload) {
        ran.push_back("shared");
        return false;
    });
    GameController::registerListener("owner", EventType::A_BUTTON, shared);
    GameController::registerListener("owner", EventType::B_BUTTON, shared);
    GameController::registerListener("other", EventType::A_BUTTON, shared);  // the same callable, another id
    GameController::registerListener("other", EventType::A_BUTTON, [&](GameController::Payload) {
        ran.push_back("other");
        return false;
    });
    release("buttonA");
    EXPECT_EQ(ran, (std::vector<std::string>{"shared", "shared", "other"}));  // no duplicate test

    ran.clear();
    // Removal goes by callable, not just by id. "owner" registered the shared one, so it leaves
    // both button lists, including the entry that "other" made for it. Only the separate callable
    // of "other" remains. An id that was never registered is ignored.
    GameController::unregisterId("owner");
    GameController::unregisterId("never registered");
    release("buttonA");
    release("buttonB");
    EXPECT_EQ(ran, std::vector<std::string>{"other"});
}

TEST_F(RecordingLayer, ListenersChangedDuringADispatch) {
    start(ANDROID);
    std::vector<std::string> ran;
    GameController::registerListener("first", EventType::A_BUTTON, [&](GameController::Payload) {
        ran.push_back("first");
        // Both changes happen while A is being dispatched. The removal takes effect at once, so
        // "second" is skipped although its turn was still to come. The addition does not join the
        // running dispatch, so "third" stays out of this one.
        GameController::unregisterId("second");
        GameController::registerListener("third", EventType::A_BUTTON, [&](GameController::Payload) {
            ran.push_back("third");
            return false;
        });
        return false;
    });
    GameController::registerListener("second", EventType::A_BUTTON, [&](GameController::Payload) {
        ran.push_back("second");
        return false;
    });
    release("buttonA");
    EXPECT_EQ(ran, std::vector<std::string>{"first"});  // removed: not called; added: waits
}

TEST_F(RecordingLayer, DetectionUnregistersWhateverHasLeftTheDeviceList) {
    start(ANDROID);
    plugIn("Joystick 1", "OUYA Game Controller");
    plugIn("Joystick 7", "Xbox 360 Wireless Receiver (Pad)");
    // Registered by hand and never part of the device list, so detection must not take its absence
    // from that list for an unplugging. It is the one entry left after both pads go.
    GameController::registerController(GameController::makeDevice("Debug Controller", "Xbox 360 Wireless Receiver", 6));
    GameController::detectControllers();
    EXPECT_EQ(GameController::connectedControllersCount(), 3);

    unplug("Joystick 1");
    unplug("Joystick 7");  // a number beyond 4 goes as well
    GameController::detectControllers();
    EXPECT_EQ(GameController::connectedControllers(),
              (std::map<std::string, std::string>{{"Debug Controller", "XBOX 360 WIRELESS RECEIVER"}}));

    // A descriptor that was dropped can come back with another model and is counted like a new
    // pad, which gives 2 together with the debug entry.
    plugIn("Joystick 7", "OUYA Game Controller");
    GameController::detectControllers();
    EXPECT_EQ(GameController::connectedControllersCount(), 2);
}

TEST_F(RecordingLayer, AfterUnplugLateAxisEventsStillBecomeControllerEvents) {
    start(ANDROID);
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    unplug("Joystick 1");
    GameController::detectControllers();
    EXPECT_FALSE(GameController::isControllerConnected());
    listenToAll();
    // Unregistering takes the pad off the connected list but keeps its axis map, so an axis event
    // arriving late still finds its role. Full right on axis 1 gives angle 0.
    axis("Joystick 1", 1, 1.0);
    EXPECT_EQ(take(), std::vector<std::string>{"LEFT_JOYSTICK_MOVED 0.000"});
}

TEST_F(RecordingLayer, DriversArePolledAfterTheNativeList) {
    struct Driver : GameController::ControllerDriver {
        std::vector<std::string>* log;
        explicit Driver(std::vector<std::string>* l) : log(l) {}
        // Logs how many controllers are registered at the moment of the poll. "detect 1" proves
        // that the plugged-in pad was taken from the native list before the driver was asked.
        void detectControllers() override { log->push_back("detect " + std::to_string(GameController::connectedControllersCount())); }
        void destroy() override { log->push_back("destroy"); }
    };
    std::vector<std::string> log;
    start(ANDROID);
    GameController::addControllerDriver(std::make_shared<Driver>(&log));
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    // Shutting the layer down also passes destroy() on to the drivers and ends its own listening.
    GameController::destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"detect 1", "destroy"}));
    EXPECT_FALSE(GameController::isListening());
}

TEST_F(RecordingLayer, OffAndroidTheLayerIsSilentUnlessTheDebugFlagsWereOn) {
    start(DESKTOP);
    // Registering listeners works here as well; they are simply never called, since neither the
    // key nor the plugged-in pad gets through.
    listenToAll();
    plugIn("Joystick 1", "OUYA Game Controller");
    GameController::detectControllers();
    release("buttonA");
    EXPECT_FALSE(GameController::isControllerConnected());
    EXPECT_EQ(GameController::connectedControllersCount(), 0);
    EXPECT_TRUE(take().empty());
    GameController::destroy();  // does nothing here
}

TEST_F(RecordingLayer, DebugFlagsMakeTheLayerHearKeysOnEveryIdentity) {
    for (const auto& identity : {DESKTOP, IPHONE}) {
        startWithDebugController(identity);
        listenToAll();
        // With the debug flags on, this answers true although the count below is 0, so the two
        // must not be used in place of each other.
        EXPECT_TRUE(GameController::isControllerConnected()) << identity.platformName;
        release("buttonA");
        EXPECT_EQ(take(), std::vector<std::string>{"A_BUTTON"}) << identity.platformName;
        plugIn("Joystick 1", "OUYA Game Controller");
        GameController::detectControllers();  // polls on Android only
        EXPECT_EQ(GameController::connectedControllersCount(), 0);
        // The flag is read at the time of the call, so clearing it changes the answer at once,
        // without a restart.
        Globals::debug().controllerInput = false;
        EXPECT_FALSE(GameController::isControllerConnected());
        // Flags and device list outlive the loop pass, so both are cleared to give the next
        // identity the same starting point.
        Globals::debug() = {};
        devices.clear();
    }
}

TEST_F(RecordingLayer, CaptionsAndImagesFollowTheControllerInUse) {
    using GameController::getButtonCaption;
    using GameController::getButtonImage;
    start(ANDROID);
    // Joins the captions in the order A, B, X, Y, so one string shows the whole layout of a model.
    auto captions = [] {
        return getButtonCaption(EventType::A_BUTTON) + getButtonCaption(EventType::B_BUTTON) +
               getButtonCaption(EventType::X_BUTTON) + getButtonCaption(EventType::Y_BUTTON);
    };
    // With no controller registered, the captions and images are those of the Xbox layout.
    EXPECT_EQ(captions(), "ABXY");
    EXPECT_EQ(getButtonImage(EventType::A_BUTTON), "images/buttons/xbox/a.png");
    // A button without artwork answers in two ways: the caption is an empty string, the image is
    // nullopt. Callers have to test for each accordingly.
    EXPECT_EQ(getButtonCaption(EventType::DPAD_UP), "");
    EXPECT_EQ(getButtonImage(EventType::DPAD_UP), std::nullopt);

    GameController::registerController(GameController::makeDevice("Joystick 1", "OUYA Game Controller", 6));
    // Read in the order A, B, X, Y: the A button is labelled O, B is labelled A, X is labelled U
    // and Y keeps its letter. A caption of "A" therefore does not mean A_BUTTON here.
    EXPECT_EQ(captions(), "OAUY");
    EXPECT_EQ(getButtonImage(EventType::RIGHT_JOYSTICK_MOVED), "images/buttons/ouya/OUYA_RS_LEFT.png");

    // Reusing "Joystick 1" swaps the model in place, so there is a single controller for captions
    // and images to follow.
    GameController::registerController(GameController::makeDevice("Joystick 1", "Amazon Fire Game Controller", 6));
    EXPECT_EQ(captions(), "ABXY");
    EXPECT_EQ(getButtonImage(EventType::LEFT_TRIGGER_DOWN), "images/buttons/amazon/L2.png");

    GameController::registerController(GameController::makeDevice("Joystick 1", "Moga Pro HID", 6));
    // This model has no image set of its own here and gets the Xbox one.
    EXPECT_EQ(getButtonImage(EventType::RIGHT_SHOULDER_BUTTON), "images/buttons/xbox/360_RB.png");
}

}  // namespace

namespace {

// A gamepad plugged into the platform, under a phone's identity: SDL reports it as an Xbox 360
// pad in that model's axis order, and the layer maps it so.
TEST(ControllerThroughThePlatform, AGenericPadIsRecognisedAsAnXbox360Pad) {
    harness::GameHarness h({.identity = platform::SystemInfo::profileNamed("android-phone")});
    platform::RuntimeInput input(h.runtime());
    utils::Platform::init(ANDROID);
    // No fixture does the set-up in this test, so state left by earlier tests is cleared before
    // init() connects the layer to this runtime's events.
    GameController::reset();
    GameController::init({.events = input.input().events(),
                          .inputDevices = [&input] { return input.input().inputDevices(); }});
    auto& pad = h.addController("Acme Gamepad");
    // The new pad has to pass through the platform's event handling before it appears in the
    // device list that detection reads.
    h.step();
    GameController::detectControllers();
    ASSERT_EQ(GameController::connectedControllersCount(), 1);
    EXPECT_EQ(GameController::connectedControllers().begin()->second, GameController::ControllerTypes::XBOX_360);

    std::vector<double> angles;
    GameController::registerListener("test", EventType::LEFT_JOYSTICK_MOVED, [&](GameController::Payload angle) {
        angles.push_back(*angle);
        return false;
    });
    // SDL counts axes from 0, so 1 is the vertical axis here, while the layer counts from 1 and
    // knows the same axis as 2. The full value gives straight down, or 90 degrees.
    pad.setAxis(1, 1.0);  // left stick, straight down
    h.step();
    ASSERT_FALSE(angles.empty());
    EXPECT_NEAR(angles.back(), 90.0, 0.01);

    h.removeController(pad);
    h.step();
    GameController::detectControllers();
    EXPECT_EQ(GameController::connectedControllersCount(), 0);
    // The layer holds a device callback that refers to the local `input`, and a listener that
    // refers to `angles`. Both have to be dropped before these go out of scope at the end of the
    // test.
    GameController::reset();
    utils::Platform::init({});
}

}  // namespace
