/*
 * Drives alerts by taps, keys and controller buttons, and checks their layout, their hold on input
 * and the delivery of results. The first alert shows at once and later ones queue; input closes
 * the one in front and the next takes its place, while the completion runs later from the loop.
 * Tests therefore step the harness before reading `results`, and read `gameHeard` to see whether
 * anything reached the game beneath. The aliases of the fixture only group the tests by subject.
 */
#include "platform/dialogs/native_alerts.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "alert_fixture.h"
#include "platform/dialogs/top_layer.h"
#include "platform/runtime/runtime.h"

namespace platform::testing {
namespace {

// Index 0 cannot be mistaken for a button, since clicked indices count from 1.
const AlertResult CANCELLED{AlertAction::cancelled, 0};
AlertResult clicked(int index) { return {AlertAction::clicked, index}; }

using AlertLayout = AlertFixture;

TEST_F(AlertLayout, ShortCaptionsSitInOneRowInListOrderInsideTheCentredPanel) {
    show({"Cancel", "Retry", "Ok"});
    h.step();
    const AlertPanel& panel = *alerts.panel();
    ASSERT_FALSE(panel.stacked());
    const Rect area = h.find("alert.backdrop")->contentBounds();
    EXPECT_LE(area.xMin, 0);
    EXPECT_GE(area.xMax, 568);
    const Rect box = h.find("alert.panel")->contentBounds();
    // The content area lies on its side here, 568 wide and 320 high, so its centre is (284, 160).
    EXPECT_NEAR((box.xMin + box.xMax) / 2, 284, 0.5);
    EXPECT_NEAR((box.yMin + box.yMax) / 2, 160, 0.5);
    for (std::size_t i = 0; i < 3; ++i) {
        const Rect b = panel.button(i).contentBounds();
        EXPECT_GE(b.xMin, box.xMin);
        EXPECT_LE(b.xMax, box.xMax);
        EXPECT_GT(b.yMin, h.find("alert.message")->contentBounds().yMax);
        if (i > 0) {
            const Rect before = panel.button(i - 1).contentBounds();
            EXPECT_GT(b.xMin, before.xMax) << "button " << i + 1;
            EXPECT_EQ(b.yMin, before.yMin);
        }
    }
    // The first button is highlighted from the start, which is why Enter alone presses it in the
    // key cases below.
    EXPECT_EQ(panel.highlighted(), 0u);
}

TEST_F(AlertLayout, LongCaptionsStackFromTheTopAndLongMessagesWrap) {
    show({"Open the settings of this device", "Not now"},
         "An unknown error has occurred and an error report has been submitted.");
    h.step();
    const AlertPanel& panel = *alerts.panel();
    ASSERT_TRUE(panel.stacked());
    EXPECT_GT(panel.button(1).contentBounds().yMin, panel.button(0).contentBounds().yMax);
    const auto* message = dynamic_cast<const Text*>(h.find("alert.message"));
    ASSERT_NE(message, nullptr);
    EXPECT_GT(message->lines().size(), 1u);
    EXPECT_LE(message->contentBounds().width(), h.find("alert.panel")->contentBounds().width());
}

TEST_F(AlertLayout, AnAlertNeedsAButton) {
    // The exception must leave no trace: an alert without buttons could not be answered, so none
    // may be left showing.
    EXPECT_THROW(alerts.showAlert("Title", "Message", {}), std::invalid_argument);
    EXPECT_FALSE(alerts.shown());
}

TEST_F(AlertLayout, StaysInFrontOfWhatTheTopLayerGetsLaterAndFollowsTheWindow) {
    show({"Ok"});
    h.runtime().stage().top()->make<Rectangle>(10, 10);
    // This window is taller in shape than the content: the scale is 1280 / 568, about 2.25, the
    // content fills some 721 of 1000 pixels, and each bar is about 139 pixels or 62 content units
    // high. The backdrop's top edge therefore has to be negative.
    h.resizeWindow(1280, 1000);
    h.step(2);
    EXPECT_EQ(h.runtime().stage().top()->children().back().get(), h.find("alert"));
    const Rect area = h.find("alert.backdrop")->contentBounds();
    const Rect visible = visibleArea(h.runtime().viewport());
    EXPECT_LT(area.yMin, 0);  // the letterbox bars above and below are covered
    EXPECT_DOUBLE_EQ(area.yMin, visible.yMin);
    EXPECT_DOUBLE_EQ(area.yMax, visible.yMax);
}

using AlertTouches = AlertFixture;

TEST_F(AlertTouches, ATapOnAButtonCompletesWithItsIndexFromOne) {
    show({"Cancel", "Ok"});
    h.step();
    // `tapButton` and `panel()->button` count from 0 but results count from 1, so button 1 here
    // gives `clicked(2)`.
    tapButton(1);
    h.step();
    EXPECT_EQ(results, std::vector<AlertResult>{clicked(2)});
    EXPECT_FALSE(alerts.shown());
    EXPECT_EQ(h.find("alert"), nullptr);
    EXPECT_TRUE(gameHeard.empty());
}

TEST_F(AlertTouches, TheBackdropSwallowsTouchesAndOnlyABeganAndEndedOnOneButtonPresses) {
    show({"Cancel", "Ok"});
    h.step();
    h.tap(5, 5);  // outside the panel
    const Point first = centreOf(alerts.panel()->button(0));
    const Point second = centreOf(alerts.panel()->button(1));
    // The touch begins on one button and ends on the other, so neither may count as pressed and
    // the alert has to stay up.
    h.touch(TouchPhase::began, first.x, first.y);
    h.touch(TouchPhase::moved, second.x, second.y);
    h.touch(TouchPhase::ended, second.x, second.y);
    h.step(2);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(gameHeard.empty());
    ASSERT_TRUE(alerts.shown());

    h.touch(TouchPhase::began, first.x, first.y);
    h.step();
    // `pressed()` is set between began and ended and counts from 0, so the same button reads 0
    // here and 1 in the result.
    EXPECT_EQ(alerts.panel()->pressed(), std::optional<std::size_t>(0));
    h.touch(TouchPhase::ended, first.x, first.y);
    h.step();
    EXPECT_EQ(results, std::vector<AlertResult>{clicked(1)});
}

// One row of the key table: an alert with `buttons` buttons gets `keys` in order and must complete
// exactly once with `expected`.
struct KeyCase {
    const char* name;
    int buttons;
    std::vector<const char*> keys;  // SDL names, each pressed and released
    AlertResult expected;
};

// GoogleTest picks this up to show a case by its name instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// `AlertFixture` already derives from `Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class AlertKeys : public AlertFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AlertKeys, MoveThePressAndCancelWhileTheGameHearsNothing) {
    const KeyCase& c = GetParam();
    std::vector<std::string> buttons;
    for (int i = 1; i <= c.buttons; ++i) buttons.push_back("B" + std::to_string(i));
    show(buttons);
    h.step();
    for (const char* key : c.keys) h.pressKey(key);
    h.step(2);
    EXPECT_EQ(results, std::vector<AlertResult>{c.expected});
    EXPECT_FALSE(alerts.shown());
    // The streamed part is evaluated only when the check fails, so `front()` is not called on an
    // empty vector.
    EXPECT_TRUE(gameHeard.empty()) << gameHeard.front();

    h.pressKey("Return");  // with the alert gone the game hears keys again
    h.step();
    EXPECT_EQ(gameHeard, (std::vector<std::string>{"enter down", "enter up"}));
}

// The highlight starts at index 0. In DownAndUpMoveToo it goes 1, 2, 1, so Enter gives
// `clicked(2)`; in TabWrapsAround four tabs on three buttons go 1, 2, 0, 1, also `clicked(2)`. The
// arrows stop at the ends instead: three Rights on three buttons stay at index 2. EscapeCancels
// moves the highlight first to show that it has no bearing on a cancelled result.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlertKeys,
    ::testing::Values(KeyCase{"EnterPressesTheFirst", 2, {"Return"}, clicked(1)},
                      KeyCase{"RightMovesOn", 2, {"Right", "Return"}, clicked(2)},
                      KeyCase{"RightStopsAtTheLast", 3, {"Right", "Right", "Right", "Space"}, clicked(3)},
                      KeyCase{"LeftStopsAtTheFirst", 2, {"Left", "Return"}, clicked(1)},
                      KeyCase{"DownAndUpMoveToo", 3, {"Down", "Down", "Up", "Keypad Enter"}, clicked(2)},
                      KeyCase{"TabWrapsAround", 3, {"Tab", "Tab", "Tab", "Tab", "Space"}, clicked(2)},
                      KeyCase{"EscapeCancels", 2, {"Right", "Escape"}, CANCELLED},
                      KeyCase{"OtherKeysAreSwallowed", 1, {"A", "W", "Space"}, clicked(1)}),
    [](const auto& info) { return std::string(info.param.name); });

using AlertController = AlertFixture;

TEST_F(AlertController, TheDpadMovesButtonAPressesButtonBCancels) {
    // Buttons of a controller arrive as key events named after them.
    auto pressButton = [this](const char* name) {
        // Dispatching straight to the input events skips the window's event queue, so each press
        // is handled before the next one is sent, without a step.
        for (KeyPhase phase : {KeyPhase::down, KeyPhase::up})
            input.input().events().dispatchKey({name, phase, "Joystick 1"});
    };
    // Two alerts let one run of buttons cover both outcomes: "right" and "buttonA" answer the
    // first with its second button, and "buttonB" then finds the second alert already in front.
    show({"Cancel", "Ok"});
    show({"Cancel", "Ok"});
    pressButton("right");
    pressButton("buttonA");
    pressButton("buttonB");
    EXPECT_TRUE(results.empty()) << "completions wait for the loop";
    h.step();
    EXPECT_EQ(results, (std::vector<AlertResult>{clicked(2), CANCELLED}));
    EXPECT_TRUE(gameHeard.empty());
}

TEST_F(AlertController, AVirtualControllersButtonsReachTheAlert) {
    auto& pad = h.addController("Xbox 360 Controller");
    h.step();
    show({"Cancel", "Ok"});
    show({"Cancel", "Ok"});
    h.step();
    // SDL's virtual controller numbers its buttons as SDL_GameControllerButton does: A 0, B 1.
    for (int button : {1, 0}) {
        // Press and release get a frame each. Button 1 cancels the first alert, then button 0
        // presses the highlighted first button of the second, hence the order of the expected
        // results.
        pad.setButton(button, true);
        h.step();
        pad.setButton(button, false);
        h.step();
    }
    h.step();
    EXPECT_EQ(results, (std::vector<AlertResult>{CANCELLED, clicked(1)}));
    EXPECT_TRUE(gameHeard.empty()) << gameHeard.front();
}

using AlertDelivery = AlertFixture;

TEST_F(AlertDelivery, TheCompletionRunsAfterTheInputEventAsALaterLoopEvent) {
    std::vector<std::string> order;
    // This alert's completion records into `results`, so `order` only ever gets the one
    // "completion" of the second alert.
    show({"Ok"});
    alerts.showAlert("", "second", {"Ok"}, [&](const AlertResult&) { order.push_back("completion"); });
    auto frames = h.runtime().onFrame([&](const FrameEvent&) { order.push_back("frame"); });
    h.step();
    // Pressed in the window events of the frame, so the frame listeners run before the completion.
    h.pressKey("Return");
    // The first press closed the first alert, and this one answers the second within the same
    // step. The first "frame" in the expected order comes from the step above.
    h.pressKey("Return");
    h.step();
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "frame", "completion"}));
}

TEST_F(AlertDelivery, LaterAlertsQueueAndShowOneAtATimeInOrder) {
    std::vector<std::string> done;
    for (const char* title : {"first", "second", "third"})
        alerts.showAlert(title, "", {"Ok"}, [&done, title](const AlertResult&) { done.push_back(title); });
    h.step();
    // `queued()` leaves out the alert on display: three were asked for, one shows and two wait.
    EXPECT_EQ(alerts.queued(), 2u);
    EXPECT_EQ(dynamic_cast<const Text*>(h.find("alert.title"))->text(), "first");
    tapButton(0);
    h.step();
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_EQ(dynamic_cast<const Text*>(h.find("alert.title"))->text(), "second");
    // Enter's release after the second alert's press must not press the third.
    h.key("Return", true);
    h.step();
    h.key("Return", false);
    h.step();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(dynamic_cast<const Text*>(h.find("alert.title"))->text(), "third");
    // The third alert is still up, unanswered, with nothing waiting behind it.
    EXPECT_EQ(alerts.queued(), 0u);
}

TEST_F(AlertDelivery, CancelledAlertsNeverComplete) {
    const AlertHandle shownOne = show({"Ok"});
    const AlertHandle waiting = show({"Ok"});
    const AlertHandle third = show({"Ok"});
    alerts.cancelAlert(waiting);
    EXPECT_EQ(alerts.queued(), 1u);
    alerts.cancelAlert(shownOne);
    // Cancelling the alert on display brings up the next one at once, with no step between.
    // `waiting` was already taken out of the queue, so the next is `third`.
    EXPECT_EQ(alerts.shown(), third);
    h.pressKey("Return");
    h.step();
    EXPECT_EQ(results, std::vector<AlertResult>{clicked(1)});

    // Cancelled after its press, before its completion ran.
    const AlertHandle pressed = show({"Ok"});
    tapButton(0);
    // The tap is handled first in the step and frame listeners run before completions, so this
    // cancels the alert in the gap between its press and its completion.
    auto frames = h.runtime().onFrame([&](const FrameEvent&) { alerts.cancelAlert(pressed); });
    h.step(2);
    EXPECT_EQ(results.size(), 1u);
    // A handle whose alert is gone and an empty handle are both accepted and change nothing.
    alerts.cancelAlert(pressed);
    alerts.cancelAlert({});
}

// The fixture's alerts live as long as the test, so this one builds its own in an inner scope that
// ends while the completion is pending. The harness and the input outlive them and keep stepping.
TEST(AlertLifetime, ACompletionOnItsWayWhenTheAlertsEndNeverRuns) {
    harness::Harness h(phoneContent());
    RuntimeInput input(h.runtime());
    bool ran = false;
    {
        NativeAlerts alerts(h.runtime(), input.input().events());
        alerts.showAlert("t", "m", {"Ok"}, [&](const AlertResult&) { ran = true; });
        // The down phase alone presses the button; no release is needed to set the completion on
        // its way.
        input.input().events().dispatchKey({"enter", KeyPhase::down, "Keyboard"});
    }
    h.step(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(h.find("alert"), nullptr);
}

}  // namespace
}  // namespace platform::testing
