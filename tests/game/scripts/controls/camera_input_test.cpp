/*
 * Feeds finger movements and keypad keys to a CameraInput and checks the drags and pinches it
 * reports. The callbacks write each report as text to one list, which the tests take and compare.
 * One finger drags at once, while two fingers are sorted into drag or pinch by comparing their
 * directions and must keep that up for several moves before anything is reported. Tests with two
 * fingers first put both down and then move them by offsets, since the fixture remembers where
 * each finger is.
 */
#include "scripts/controls/camerainput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "player_input_fixture.h"

namespace {

using namespace controls_test;
using controls::CameraInput;
using controls::CameraInputParams;
using controls::GestureKind;
using platform::TouchPhase;
using Calls = std::vector<std::string>;

// The fixture starts as a phone, so the keypad does nothing unless a test starts again as the
// desktop.
struct CameraInputTest : PlayerInputTest {
    Calls calls;

    CameraInputTest() { startAs(IPHONE); }

    // Passing false for drag or pinch leaves that callback unset, which is different from one that
    // does nothing: without either, no input object is made. The lambdas write to the fixture's
    // list, so the camera must not outlive the test.
    CameraInputParams params(int dragFingers = 1, bool drag = true, bool pinch = true) {
        CameraInputParams p;
        if (drag)
            p.dragCallback = [this](const controls::DragDistance& d) {
                calls.push_back("drag " + numberText(d.xDistance) + "," + numberText(d.yDistance));
            };
        if (pinch)
            p.pinchCallback = [this](double ratio, const controls::PinchOptions& o) {
                calls.push_back("pinch " + numberText(ratio) + (o.relative ? " relative" : ""));
            };
        p.dragFingers = dragFingers;
        p.parent = layout;
        return p;
    }
    Calls takeCalls() { return std::exchange(calls, {}); }

    // Finger 2 at (500, 360) and finger 3 at (700, 360), both down.
    void twoFingersDown() {
        // Finger 2 goes first and finger 3 second, which makes finger 3 the current finger in the
        // tests below.
        touch(TouchPhase::began, 500, 360, 2);
        touch(TouchPhase::began, 700, 360, 3);
    }
    struct Finger {
        double x, y;
    };
    // Touches carry absolute positions, so this keeps the last one for each finger. The start
    // values must match twoFingersDown; a test that puts the fingers down again has to reset them.
    std::map<int, Finger> at_{{2, {500, 360}}, {3, {700, 360}}};
    void move(int id, double dx, double dy) {
        at_[id].x += dx;
        at_[id].y += dy;
        touch(TouchPhase::moved, at_[id].x, at_[id].y, id);
    }
};

// Distances run from the previous event and not from the began: 390 - 403 is -13 and 310 - 298 is
// 12. A move to the same place is still reported, as 0,0, and a single finger needs no warming up.
TEST_F(CameraInputTest, OneFingerDragsOnEveryMove) {
    CameraInput camera(params());
    touch(TouchPhase::began, 400, 300);
    touch(TouchPhase::moved, 403, 298);
    touch(TouchPhase::moved, 403, 298);
    touch(TouchPhase::moved, 390, 310);
    EXPECT_EQ(takeCalls(), (Calls{"drag 3,-2", "drag 0,0", "drag -13,12"}));
}

TEST_F(CameraInputTest, DragFingersDefaultsToOneInTheCallersRecord) {
    CameraInputParams p = params();
    p.dragFingers.reset();
    // The constructor fills the missing value into the record it was given, so p itself is checked
    // afterwards.
    CameraInput camera(p);
    EXPECT_EQ(p.dragFingers, 1);
}

TEST_F(CameraInputTest, WithTwoDragFingersOneFingerDoesNothing) {
    CameraInput camera(params(2));
    touch(TouchPhase::began, 400, 300);
    touch(TouchPhase::moved, 403, 298);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(CameraInputTest, ASteadyPinchReportsFromItsEighthQualifyingMove) {
    CameraInput camera(params());
    twoFingersDown();
    move(2, -10, 0);  // finger 3 has no direction yet: nothing compared, nothing follows
    EXPECT_EQ(camera.touchState().lastEventType, GestureKind::none);
    // Then alternate moves apart; the first switches the kind, the second takes the reference.
    const struct {
        int finger;
        double dx;
        Calls expected;
    } moves[] = {
        {3, 10, {}},  // 1: the kind becomes pinch
        {2, -10, {}},  // 2: the reference, 710 - 480 = 230
        {3, 10, {}},  {2, -10, {}}, {3, 10, {}}, {2, -10, {}}, {3, 10, {}},  // 3 to 7: warming up
        {2, -10, {"pinch " + numberText(290.0 / 230) + " relative"}},  // 8: 740 - 450 against 230
        {3, 10, {"pinch " + numberText(300.0 / 290) + " relative"}},  // 9: against the last report
    };
    int n = 0;
    // Nothing is lost while warming up: the reference stays at 230, so the first report covers all
    // the spreading since move 2. From then on each ratio is taken against the spacing last
    // reported.
    for (const auto& m : moves) {
        move(m.finger, m.dx, 0);
        EXPECT_EQ(takeCalls(), m.expected) << "qualifying move " << ++n;
    }
}

TEST_F(CameraInputTest, TwoFingersDragTogetherOnlyWhenTwoAreAskedFor) {
    for (const int fingers : {1, 2}) {
        CameraInput camera(params(fingers));
        // The second pass needs the start positions again, because the first pass left both
        // fingers 100 further right and 50 further down.
        at_ = {{2, {500, 360}}, {3, {700, 360}}};
        twoFingersDown();
        Calls all;
        for (int i = 0; i < 10; ++i) {
            // Finger 2 moves first in each round, so finger 3 has a direction to be compared with
            // from its first move on.
            move(2, 10, 5);
            move(3, 10, 5);  // the current finger: only its moves drag
        }
        all = takeCalls();
        if (fingers == 1) {
            EXPECT_EQ(all, Calls{}) << "same way with one drag finger: neither drag nor pinch";
        } else {
            // Finger 3's moves: 1 switches, 2 takes the reference, 3 to 7 warm up, 8 reports six
            // moves' worth, then each move its own.
            EXPECT_EQ(all, (Calls{"drag 60,30", "drag 10,5", "drag 10,5"}));
        }
        // Both fingers are lifted so that the next pass, with its own camera, does not begin with
        // two touches still down.
        touch(TouchPhase::ended, at_[2].x, at_[2].y, 2);
        touch(TouchPhase::ended, at_[3].x, at_[3].y, 3);
    }
}

TEST_F(CameraInputTest, MovesWhoseAxesDisagreeDoNeitherAndKeepTheKind) {
    CameraInput camera(params(2));
    twoFingersDown();
    move(2, -10, 0);
    move(3, 10, 0);
    ASSERT_EQ(camera.touchState().lastEventType, GestureKind::pinch);
    // An axis without movement keeps its last direction, which is why finger 2 still counts as
    // going left here.
    move(2, 0, 10);   // finger 2 now x -1, y +1
    move(3, 0, -10);  // finger 3 x +1, y -1: both axes apart, still a pinch
    // The move that switched the kind is not counted, so three moves apart give a count of two.
    EXPECT_EQ(camera.touchState().pinchCount, 2);
    move(3, -20, 0);  // x -1 with finger 2's -1, y -1 against +1: disagree
    EXPECT_EQ(camera.touchState().lastEventType, GestureKind::pinch);
    EXPECT_EQ(camera.touchState().pinchCount, 2);
    EXPECT_EQ(takeCalls(), Calls{});
}

// A missing direction is left out of the comparison and not treated as disagreement. Otherwise a
// finger moving straight up or down could never form a gesture with another.
TEST_F(CameraInputTest, AFingerWithNoXDirectionYetIsComparedOnYAlone) {
    CameraInput camera(params(2));
    twoFingersDown();
    move(2, 10, 10);  // x +1, y +1
    move(3, 0, -10);  // straight up: no x direction; y -1 against +1 is apart
    EXPECT_EQ(camera.touchState().lastEventType, GestureKind::pinch);
    move(2, 0, -10);  // y -1 with finger 3's -1, x +1 against nothing: together
    EXPECT_EQ(camera.touchState().lastEventType, GestureKind::pinch) << "only the current finger drags";
    move(3, 0, -10);
    EXPECT_EQ(camera.touchState().lastEventType, GestureKind::drag);
}

TEST_F(CameraInputTest, OneStrayMoveOfTheOtherKindDoesNotRestartAGesture) {
    CameraInput camera(params(2));
    twoFingersDown();
    move(2, -10, 0);
    for (int i = 0; i < 5; ++i) {
        move(3, 10, 0);
        move(2, -10, 0);
    }
    // Five rounds are ten qualifying moves, and reports start with the eighth, so the eighth,
    // ninth and tenth make three.
    ASSERT_EQ(takeCalls().size(), 3u) << "the pinch reports";
    move(3, -5, 0);  // the current finger goes along with the other: a drag move
    EXPECT_EQ(camera.touchState().lastEventType, GestureKind::drag);
    move(3, 15, 0);  // apart again: the pinch goes on from its last report, without warming up
    const Calls calls = takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Finger 2 stays at 440. Finger 3 goes from 750 to 745 and then to 760, so the spacing is 320
    // against the 310 last reported.
    EXPECT_EQ(calls[0], "pinch " + numberText(320.0 / 310) + " relative");
}

TEST_F(CameraInputTest, LiftingOneFingerEndsTheGestureForTheOthers) {
    CameraInput camera(params());
    twoFingersDown();
    touch(TouchPhase::ended, 500, 360, 2);
    EXPECT_FALSE(camera.touchState().isFocus);
    touch(TouchPhase::moved, 710, 360, 3);
    touch(TouchPhase::moved, 720, 360, 3);
    EXPECT_EQ(takeCalls(), Calls{}) << "the finger left down moves the view no more";
    // Finger 4's lift ends a gesture once more, so only its second touch counts when finger 3
    // rejoins. Together they make the two previous touches, and finger 3 becomes the current one.
    touch(TouchPhase::began, 100, 100, 4);
    touch(TouchPhase::ended, 100, 100, 4);
    touch(TouchPhase::began, 100, 100, 4);
    touch(TouchPhase::moved, 730, 360, 3);  // rejoins as if it had just begun
    EXPECT_EQ(camera.touchState().numPreviousTouches, 2);
    EXPECT_EQ(camera.touchState().currentId, 3);
}

TEST_F(CameraInputTest, ACancelledTouchOrAManualEndEndsTheGesture) {
    CameraInput camera(params());
    touch(TouchPhase::began, 400, 300);
    input.input().cancelTouch(2);
    EXPECT_FALSE(camera.touchState().isFocus);
    touch(TouchPhase::began, 400, 300);
    // Ends the gesture from code while the finger is still down, so the move that follows must
    // report nothing.
    camera.manualTouchEnd({});
    touch(TouchPhase::moved, 410, 300);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(CameraInputTest, TouchesGoOnToWhatLiesBeneath) {
    int heardBeneath = 0;
    // Centred on (640, 360), it reaches from -360 to 1640 and from -640 to 1360, so both touch
    // points fall on it.
    auto beneath = harness.stage().scenes()->make<platform::Rectangle>(2000, 2000);
    beneath->setPosition(640, 360);
    beneath->toBack();
    beneath->addTouchListener([&](const platform::TouchEvent&) { return ++heardBeneath, true; });
    CameraInput camera(params());
    touch(TouchPhase::began, 400, 300);
    touch(TouchPhase::moved, 410, 300);
    EXPECT_EQ(takeCalls(), Calls{"drag 10,0"});
    // The began and the move are both heard, although the camera acted on the move.
    EXPECT_EQ(heardBeneath, 2);
}

TEST_F(CameraInputTest, WithoutCallbacksNothingIsMade) {
    CameraInput camera(params(1, false, false));
    EXPECT_EQ(harness.find("cameraInput"), nullptr);
    // The first camera is still alive here, so the object found can only be the second one's.
    CameraInput other(params());
    EXPECT_NE(harness.find("cameraInput"), nullptr);
    other.destroy();
    EXPECT_EQ(harness.find("cameraInput"), nullptr);
}

// The press is consumed but does nothing, and the action comes with the release. The view moves
// against the key: 8 drags the content down by 25, and 6 drags it left. A key whose callback is
// missing is not consumed and stays available to others.
TEST_F(CameraInputTest, TheSimulatorsKeypadDragsAndZoomsWhenReleased) {
    startAs(DESKTOP);
    const struct {
        const char* key;
        bool drag, pinch;
        Calls calls;
        bool consumed;
    } cases[] = {
        {"numPad+", true, true, {"pinch 1.1 relative"}, true},
        {"numPad-", true, true, {"pinch 0.9 relative"}, true},
        {"numPad8", true, true, {"drag 0,25"}, true},
        {"numPad2", true, true, {"drag 0,-25"}, true},
        {"numPad6", true, true, {"drag -25,0"}, true},
        {"numPad4", true, true, {"drag 25,0"}, true},
        {"numPad5", true, true, {}, false},
        {"w", true, true, {}, false},
        {"numPad8", false, true, {}, false},  // a capturer without a drag callback ignores it
        {"numPad+", true, false, {}, false},
    };
    for (const auto& c : cases) {
        // Made anew for each row and gone at its end, so a single camera hears the key.
        CameraInput camera(params(1, c.drag, c.pinch));
        const bool pressed = input.input().events().dispatchKey({.keyName = c.key, .phase = platform::KeyPhase::down});
        EXPECT_EQ(takeCalls(), Calls{}) << c.key << " pressed";
        const bool released = input.input().events().dispatchKey({.keyName = c.key, .phase = platform::KeyPhase::up});
        EXPECT_EQ(takeCalls(), c.calls) << c.key;
        EXPECT_EQ(pressed, c.consumed) << c.key;
        EXPECT_EQ(released, c.consumed) << c.key;
    }
}

// Both callbacks are set and the key is one that zooms on the desktop, so only the platform can
// account for the silence.
TEST_F(CameraInputTest, OffTheSimulatorTheKeypadIsLeftAlone) {
    CameraInput camera(params());
    key("numPad+", false);
    EXPECT_EQ(takeCalls(), Calls{});
}

}  // namespace
