/*
 * Drives the adapter between the controller plugin and the game's controller layer, with a fake
 * plugin in place of the hardware. A test sets the fake's tables, detectControllers registers what
 * is connected, and each frame.emit() makes the adapter poll and send key and axis events for what
 * has changed. A controller's first poll only records a baseline, so the tests of events emit one
 * frame before the change they check. The fixture's listeners write the events down as text, and
 * take() hands over and clears that list.
 */
#include "scripts/controls/greenthrottle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "platform/core/signal.h"

namespace {

using namespace controls_test;
using namespace GreenThrottle;

// The plugin as a table the test sets: what each controller reports this frame.
struct FakePlugin : Plugin {
    std::array<bool, 4> connected{};
    // Read with operator[], so a button nobody set counts as released and, in `analog`, an axis
    // nobody set as 0.
    std::map<std::pair<int, Button>, bool> held;
    std::map<std::tuple<int, AnalogControl, AnalogAxis>, double> analog;
    int frames = 0;

    bool getConnectedState(int index) override { return connected.at(index); }
    void startFrame() override { ++frames; }
    bool getButtonState(ButtonState state, int index, Button button) override {
        return state == BUTTON_STATE_HELD && held[{index, button}];
    }
    double getAnalogState(AnalogAxis axis, int index, AnalogControl control) override {
        return analog[{index, control, axis}];
    }
};

struct GreenThrottleAdapter : ControllerLayer {
    // `plugin` and `frame` come before the adapter that refers to them, so they are destroyed
    // after it.
    FakePlugin plugin;
    platform::Signal<> frame;
    Adapter adapter{plugin, events, [this](std::function<void()> l) { return frame.add([l] { l(); }); }};
    std::vector<std::string> sent;
    platform::Subscription keys = events.addKeyListener([this](platform::KeyEvent& e) {
        sent.push_back(e.descriptor + " " + e.keyName + " " + platform::keyPhaseName(e.phase));
        return false;
    });
    platform::Subscription axes = events.addAxisListener([this](platform::AxisEvent& e) {
        sent.push_back(e.descriptor + " #" + std::to_string(e.axisNumber) + " " + std::to_string(e.normalizedValue));
        return false;
    });

    GreenThrottleAdapter() {
        start(ANDROID);
        adapter.init({.registerController = GameController::registerController,
                      .unregisterController = GameController::unregisterController});
        // The adapter is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; otherwise the last release would delete an object that was never allocated on
        // its own.
        GameController::addControllerDriver(std::shared_ptr<Adapter>(&adapter, [](Adapter*) {}));
    }
    std::vector<std::string> take() { return std::exchange(sent, {}); }
};

TEST_F(GreenThrottleAdapter, ConnectedControllersRegisterAndTheFrameListenerFollowsThem) {
    plugin.connected = {false, true, false, true};
    GameController::detectControllers();
    // Index 1 becomes GT2 and index 3 GT4: the names count from 1. Both controllers share a single
    // frame listener, which goes only when the last one is disconnected.
    EXPECT_EQ(GameController::connectedControllers(),
              (std::map<std::string, std::string>{{"Joystick GT2", "GREEN THROTTLE"}, {"Joystick GT4", "GREEN THROTTLE"}}));
    EXPECT_EQ(frame.size(), 1u);
    GameController::detectControllers();  // staying connected: registered again, counted once
    EXPECT_EQ(adapter.validControllerCount(), 2);
    EXPECT_EQ(analytics.size(), 2u);

    plugin.connected = {false, false, false, true};
    GameController::detectControllers();
    EXPECT_EQ(GameController::connectedControllersCount(), 1);
    EXPECT_EQ(frame.size(), 1u);
    plugin.connected = {};
    GameController::detectControllers();
    EXPECT_EQ(GameController::connectedControllersCount(), 0);
    EXPECT_EQ(frame.size(), 0u);
}

TEST_F(GreenThrottleAdapter, AHeldButtonSendsOneKeyAndItsReleaseOneMore) {
    plugin.connected = {true, false, false, false};
    GameController::detectControllers();
    plugin.held[{0, BUTTON_A}] = true;  // already down at the baseline: nothing
    frame.emit();
    EXPECT_TRUE(take().empty());
    // A press goes out with the phase up and a release with down, and the plugin's Y arrives as
    // buttonX. Three frames with Y held give one event.
    plugin.held[{0, BUTTON_A}] = false;
    plugin.held[{0, BUTTON_Y}] = true;
    for (int i = 0; i < 3; ++i) frame.emit();
    EXPECT_EQ(take(), (std::vector<std::string>{"Joystick GT1 buttonA down", "Joystick GT1 buttonX up"}));
    plugin.held[{0, BUTTON_Y}] = false;
    frame.emit();
    EXPECT_EQ(take(), std::vector<std::string>{"Joystick GT1 buttonX down"});
    // One startFrame per emitted frame: 1 + 3 + 1.
    EXPECT_EQ(plugin.frames, 5);
}

TEST_F(GreenThrottleAdapter, AnalogChangesBecomeScaledAxisEventsOfTheGreenThrottleMap) {
    plugin.connected = {true, false, false, false};
    GameController::detectControllers();
    frame.emit();
    // Values are divided by 255: 255 gives 1, 127.5 gives 0.5 with the sign turned, and 51 gives
    // 0.2.
    plugin.analog[{0, ANALOG_LEFT, ANALOG_AXIS_X}] = 255;
    plugin.analog[{0, ANALOG_LEFT, ANALOG_AXIS_Y}] = 127.5;  // up on the plugin, negative here
    plugin.analog[{0, ANALOG_R2, ANALOG_AXIS_X}] = 51;
    frame.emit();
    EXPECT_EQ(take(), (std::vector<std::string>{"Joystick GT1 #6 0.200000", "Joystick GT1 #1 1.000000",
                                                "Joystick GT1 #2 -0.500000"}));
}

TEST_F(GreenThrottleAdapter, EachControllerIsJudgedAgainstItsOwnValues) {
    plugin.connected = {true, true, false, false};
    GameController::detectControllers();
    // Held at the first poll, this is baseline for the first controller. Judged against the second
    // controller's values it would look like a change in the next frame.
    plugin.held[{0, BUTTON_START}] = true;
    frame.emit();
    plugin.held[{1, BUTTON_START}] = true;
    frame.emit();
    EXPECT_EQ(take(), std::vector<std::string>{"Joystick GT2 buttonStart up"});
}

TEST_F(GreenThrottleAdapter, ItsPressesReachTheControllerLayer) {
    plugin.connected = {true, false, false, false};
    GameController::detectControllers();
    int starts = 0, moves = 0;
    GameController::registerListener("test", GameController::EventType::START_BUTTON, [&](GameController::Payload) {
        ++starts;
        return false;
    });
    GameController::registerListener("test", GameController::EventType::RIGHT_JOYSTICK_MOVED, [&](GameController::Payload) {
        ++moves;
        return false;
    });
    frame.emit();
    plugin.held[{0, BUTTON_START}] = true;
    plugin.analog[{0, ANALOG_RIGHT, ANALOG_AXIS_X}] = 200;
    frame.emit();
    // The stick still reads 200 in this frame, so no second move is sent.
    plugin.held[{0, BUTTON_START}] = false;
    frame.emit();
    EXPECT_EQ(starts, 1);  // on the press, not the release
    EXPECT_EQ(moves, 1);
    adapter.destroy();
    EXPECT_EQ(frame.size(), 0u);
}

}  // namespace
