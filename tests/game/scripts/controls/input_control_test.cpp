/*
 * Feeds key, mouse, game pad and touch events to the player's input and compares the events it
 * sends, written as strings such as MOVED 270 or FIRED_DOWN, with exact ordered lists. The device
 * is chosen before the input is initialised, because initialisation picks the source that fits the
 * platform, a plugged-in pad and the debug flags. take() hands over what was recorded since the
 * last call, so leftovers from one step would show up in the next. InputControl is used through
 * static calls, so loops that need a fresh start destroy it and initialise it again.
 */
#include "scripts/controls/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "player_input_fixture.h"

namespace {

using namespace controls_test;
using platform::TouchPhase;
using Events = std::vector<std::string>;
namespace Screen = utils::Screen;

// The harness's screen: 1280 x 720, centre (640, 360); without a saved layout the sticks have
// radius 40 and sit 60 from their edges and from the bottom.
std::string text(platform::Point p) { return numberText(p.x) + "," + numberText(p.y); }
// Formats both numbers as the Point overload does, so expected and actual positions compare as
// plain strings and a failure shows both coordinates.
std::string text(double x, double y) { return text(platform::Point{x, y}); }

// Stick centres for the default layout on the unshifted screen: 60 from the left, 1280 - 60 =
// 1220, and 720 - 60 = 660. A test that moves the screen's origin has to work out its own x
// values.
constexpr double MOVE_X = 60, AIM_X = 1220, STICK_Y = 660;

// One key event and the complete list it has to cause; an empty list demands silence.
struct KeyStep {
    const char* key;
    bool down;
    Events expected;
};

// The desktop has to be chosen before initInput, which builds the keyboard and mouse source for
// it.
struct KeyboardInput : PlayerInputTest {
    KeyboardInput() {
        startAs(DESKTOP);
        initInput();
    }
    // Keys stay down from one step to the next, so a sequence describes a running state and not
    // separate presses. Draining after each event pins a surplus event to the step that caused it.
    void play(const std::vector<KeyStep>& steps) {
        for (const KeyStep& s : steps) {
            key(s.key, s.down);
            EXPECT_EQ(take(), s.expected) << s.key << (s.down ? " down" : " up");
        }
    }
};

// Angles run clockwise because y grows downward: right is 0, down 90, left 180, up 270, and w with
// d lies between at 315. With no movement key held the state that is sent again is STOPPED, which
// is why the "up" key, not a movement key here, gives it on press and on release.
TEST_F(KeyboardInput, HeldMovementKeysGiveTheirDirectionOnEveryKeyEvent) {
    play({
        {"w", true, {"MOVED 270"}},
        {"d", true, {"MOVED 315"}},
        {"x", true, {"MOVED 315"}},  // any other key re-sends the movement
        {"x", false, {"MOVED 315"}},
        {"d", false, {"MOVED 270"}},
        {"w", false, {"STOPPED"}},
        {"up", true, {"STOPPED"}},
        {"up", false, {"STOPPED"}},
    });
}

// The results fix the order of the checks. All four keys give 45, so s with d is tried before the
// other diagonals; w with s gives 270 and a with d gives 180, so w wins over s and a over d.
TEST_F(KeyboardInput, DiagonalsComeFirstAndOppositeKeysFallToTheSingleKeys) {
    const struct {
        std::vector<const char*> held;
        const char* moved;
    } cases[] = {
        {{"s", "d"}, "MOVED 45"}, {{"s", "a"}, "MOVED 135"}, {{"w", "a"}, "MOVED 225"}, {{"w", "d"}, "MOVED 315"},
        {{"w", "s"}, "MOVED 270"}, {{"a", "d"}, "MOVED 180"}, {{"s"}, "MOVED 90"}, {{"d"}, "MOVED 0"},
        {{"a"}, "MOVED 180"}, {{"w", "a", "s", "d"}, "MOVED 45"},
    };
    // Each press sends a direction of its own, so only the last event counts here: s then d passes
    // through 90 before it reaches 45. The final STOPPED shows that no key stays held into the
    // next case.
    for (const auto& c : cases) {
        for (const char* k : c.held) key(k, true);
        EXPECT_EQ(take().back(), c.moved) << c.held.size() << " keys from " << c.held[0];
        for (const char* k : c.held) key(k, false);
        EXPECT_EQ(take().back(), "STOPPED");
    }
}

// Fire reports both press and release, grab and charge only the press. Unlike other keys these do
// not send the movement again: with w held, a second MOVED 270 in one of the lists would fail the
// step.
TEST_F(KeyboardInput, FireGrabAndChargeKeysLeaveTheMovementAlone) {
    play({
        {"w", true, {"MOVED 270"}},
        {"space", true, {"FIRED_DOWN"}},
        {"space", false, {"FIRED_UP"}},
        {"g", true, {"GRABBED"}},
        {"g", false, {}},
        {"e", true, {"CHARGED"}},
        {"e", false, {}},
        {"w", false, {"STOPPED"}},
    });
}

// The angle is that of the offset from (640, 360): (540, 260) is (-100, -100) away and gives -135,
// where the keys w and a would say 225. The release aims once more at its own position before it
// ends the fire.
TEST_F(KeyboardInput, TheMouseAimsFromTheScreenCentreAndFires) {
    const struct {
        TouchPhase phase;
        double x, y;
        Events expected;
    } steps[] = {
        {TouchPhase::began, 740, 360, {"ROTATED 0", "FIRED_DOWN"}},
        {TouchPhase::moved, 640, 460, {"ROTATED 90"}},
        {TouchPhase::moved, 540, 360, {"ROTATED 180"}},
        {TouchPhase::moved, 640, 260, {"ROTATED -90"}},  // touches aim in (-180, 180]
        {TouchPhase::moved, 540, 260, {"ROTATED -135"}},
        {TouchPhase::ended, 740, 460, {"ROTATED 45", "FIRED_UP"}},
    };
    for (const auto& s : steps) {
        touch(s.phase, s.x, s.y, platform::MOUSE_TOUCH_ID);
        EXPECT_EQ(take(), s.expected) << s.x << ',' << s.y;
    }
}

// Events are not queued during a pause; the resume looks at what is held. Space and the mouse are
// both down at that point, yet one FIRED_DOWN is sent, and the mouse's aim is not sent at all.
TEST_F(KeyboardInput, NothingArrivesWhilePausedButHeldKeysStillCount) {
    InputControl::pause();
    key("w", true);
    key("space", true);
    touch(TouchPhase::began, 740, 360, platform::MOUSE_TOUCH_ID);
    EXPECT_EQ(take(), Events{});
    InputControl::resume();
    EXPECT_EQ(take(), (Events{"MOVED 270", "FIRED_DOWN"})) << "what is held when input comes back counts as pressed";
    key("d", true);
    EXPECT_EQ(take(), Events{"MOVED 315"});
}

// Faults mended: a key pressed during a pause (or the pause overlay's slide away) and held was
// ignored until pressed again, and a fire released during a pause never ended.
TEST_F(KeyboardInput, AResumeTakesUpWhatThePlayerHoldsNow) {
    const auto mouse = [this](TouchPhase phase) { touch(phase, 740, 360, platform::MOUSE_TOUCH_ID); };
    // The before step runs while input is live and the during step while it is paused; onResume
    // holds only what the resume itself sends.
    const struct {
        const char* name;
        std::function<void()> before, during;
        Events onResume;
    } cases[] = {
        {"a key pressed during the pause", [] {}, [&] { key("w", true); }, {"MOVED 270"}},
        {"a key released during the pause", [&] { key("w", true); }, [&] { key("w", false); }, {"STOPPED"}},
        {"a diagonal changed during the pause", [&] { key("w", true); }, [&] { key("a", true); }, {"MOVED 225"}},
        {"a key held through the pause", [&] { key("d", true); }, [] {}, {}},
        {"the mouse released during the pause", [&] { mouse(TouchPhase::began); }, [&] { mouse(TouchPhase::ended); }, {"FIRED_UP"}},
        {"the mouse held through the pause", [&] { mouse(TouchPhase::began); }, [] {}, {"FIRED_DOWN"}},
        {"Space released during the pause", [&] { key("space", true); }, [&] { key("space", false); }, {"FIRED_UP"}},
        {"Space pressed and released during the pause", [] {}, [&] { key("space", true), key("space", false); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputControl::destroy();
        initInput();
        c.before();
        // Drops what the before step sent, along with anything left by the clean-up of the
        // previous case, so that the following checks start from an empty record.
        take();
        InputControl::pause();
        c.during();
        EXPECT_EQ(take(), Events{});
        InputControl::resume();
        EXPECT_EQ(take(), c.onResume);
        // Nothing changes between this pause and resume, so a movement already taken up must not
        // be sent again. Only the case with the mouse still down has a fire left to repeat.
        InputControl::pause();
        InputControl::resume();
        const Events again = take();
        EXPECT_TRUE(again.empty() || again == Events{"FIRED_DOWN"}) << "nothing is taken up twice but a held fire";
        InputControl::resume();
        EXPECT_EQ(take(), Events{}) << "a resume while running changes nothing";
        // Lets go of everything a case may have left down, whether or not it pressed it; otherwise
        // a held w or mouse would leak into the next case's resume.
        mouse(TouchPhase::ended);
        for (const char* k : {"w", "a", "d", "space"}) key(k, false);
    }
}

TEST_F(KeyboardInput, DestroyDropsTheListenersAndTheKeyboard) {
    InputControl::destroy();
    // Listeners are registered again after the destroy, so the silence below shows that the event
    // sources are gone and not merely that nobody is listening.
    recordAll();
    key("w", true);
    touch(TouchPhase::began, 740, 360, platform::MOUSE_TOUCH_ID);
    EXPECT_EQ(take(), Events{});
    EXPECT_EQ(harness.find("aimCapturer"), nullptr);
}

// Both the platform and the pad have to be in place before initInput, which then takes the pad as
// its source.
struct ControllerInput : PlayerInputTest {
    ControllerInput() {
        startAs(ANDROID);
        plugInPad();
        initInput();
    }
};

// Pad angles run from 0 up to 360, so pushing up reads 270 where a touch reads -90. The trigger
// fires once on being pulled: 0.5 sends FIRED_DOWN, 0.7 adds nothing, and 0.1 counts as let go.
// The left stick reports each reading in its dead zone as STOPPED, while the right stick stays
// silent there.
TEST_F(ControllerInput, StickAndTriggerReadingsBecomeMovementAimAndFire) {
    // The pad's axes: 1, 2 left stick; 4, 5 right stick; 6 right trigger.
    const struct {
        int axis;
        double value;
        Events expected;
    } steps[] = {
        {2, 1.0, {"MOVED 90"}},
        {1, -1.0, {"MOVED 135"}},
        {1, 0.0, {"MOVED 90"}},
        {2, 0.3, {"STOPPED"}},  // inside the dead zone
        {2, 0.35, {"STOPPED"}},  // and again for every reading there
        {2, -1.0, {"MOVED 270"}},
        {1, 1.0, {"MOVED 315"}},
        {5, -1.0, {"ROTATED 270"}},
        {4, 1.0, {"ROTATED 315"}},
        {4, 0.0, {"ROTATED 270"}},
        {5, 0.1, {}},  // the right stick at rest sends nothing
        {6, 0.5, {"FIRED_DOWN 0.5"}},
        {6, 0.7, {}},
        {6, 0.1, {"FIRED_UP 0.1"}},
        {6, 0.0, {"FIRED_UP 0"}},  // a resting trigger keeps releasing
        {3, 0.9, {}},              // the left trigger is nobody's
    };
    // The steps build on each other, because an axis keeps its last value until it is set again.
    // Axis 1 at -1 gives 135 only because axis 2 still stands at 1 from the step before;
    // reordering the table changes the results.
    for (const auto& s : steps) {
        axis(s.axis, s.value);
        EXPECT_EQ(take(), s.expected) << "axis " << s.axis << " = " << s.value;
    }
}

// Each button is pressed and released before the record is read, so a list with one event also
// shows that press and release do not both act.
TEST_F(ControllerInput, ButtonsGrabAndChargeWhenReleased) {
    const struct {
        const char* key;
        Events expected;
    } cases[] = {{"buttonA", {"GRABBED"}}, {"leftShoulderButton1", {"CHARGED"}}, {"buttonB", {}}, {"buttonX", {}}};
    for (const auto& c : cases) {
        key(c.key, true);
        key(c.key, false);
        EXPECT_EQ(take(), c.expected) << c.key;
    }
}

// The input registered its own handler first, in the fixture's constructor. If that handler kept
// the event to itself, the counter would stay at 0 even though GRABBED was sent.
TEST_F(ControllerInput, LaterControllerListenersStillHearTheEvents) {
    int heardByHud = 0;
    GameController::registerListener("hud", GameController::EventType::A_BUTTON, [&](GameController::Payload) {
        ++heardByHud;
        return true;
    });
    key("buttonA", false);
    EXPECT_EQ(take(), Events{"GRABBED"});
    EXPECT_EQ(heardByHud, 1);
}

TEST_F(ControllerInput, PauseDropsAndDestroyUnregisters) {
    InputControl::pause();
    axis(2, 1.0);
    key("buttonA", false);
    EXPECT_EQ(take(), Events{});
    // Only lasting state is taken up. The stick still stands at 1.0 and gives MOVED 90, but the
    // button released during the pause is a finished event and its GRABBED is lost.
    InputControl::resume();
    EXPECT_EQ(take(), Events{"MOVED 90"}) << "the stick held when input comes back";
    axis(2, 1.0);
    EXPECT_EQ(take(), Events{"MOVED 90"});
    InputControl::destroy();
    // Puts the recording listeners back after the destroy, so that a pad handler still registered
    // would be heard.
    recordAll();
    axis(2, -1.0);
    EXPECT_EQ(take(), Events{});
}

// A pad's stick and trigger send nothing while they rest: a resume takes up where they are.
TEST_F(ControllerInput, AResumeTakesUpTheSticksAndTriggerWhereTheyAre) {
    // Each pair is an axis number and the value it is set to. The last case shows that a held
    // trigger is announced again with its current reading, 0.9, although no axis moved.
    const struct {
        const char* name;
        std::vector<std::pair<int, double>> before, during;
        Events onResume;
    } cases[] = {
        {"stick let go during the pause", {{1, 1.0}}, {{1, 0.1}}, {"STOPPED"}},
        {"stick pushed during the pause", {}, {{2, -1.0}}, {"MOVED 270"}},
        {"trigger let go during the pause", {{6, 0.9}}, {{6, 0.0}}, {"FIRED_UP 0"}},
        {"trigger held through the pause", {{6, 0.9}}, {}, {"FIRED_DOWN 0.9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputControl::destroy();
        initInput();
        for (const auto& [number, value] : c.before) axis(number, value);
        take();
        InputControl::pause();
        for (const auto& [number, value] : c.during) axis(number, value);
        InputControl::resume();
        EXPECT_EQ(take(), c.onResume);
        // Returns the sticks and the trigger to rest, so that the next case's resume finds only
        // what that case set itself.
        for (int number : {1, 2, 6}) axis(number, 0.0);
    }
}

// With a pad in use the icons keep to fixed offsets from the top edge, 25 for the ammo and 60 for
// the grabber, and share the x of 25.
TEST_F(ControllerInput, TheHeadsUpControlsGoToTheTopLeftCorner) {
    EXPECT_EQ(text(InputControl::getAmmoPosition(40)), text(25, Screen::top() + 25));
    EXPECT_EQ(text(InputControl::getGrabberPosition(40)), text(25, Screen::top() + 60));
}

// A phone without a controller: the on-screen sticks.
struct OnScreenInput : PlayerInputTest {
    // Only the platform is chosen here. Each test calls initInput itself, because several change
    // settings, the platform or the debug flags first.
    OnScreenInput() { startAs(IPHONE); }

    // The id tells fingers apart: steps with the same id continue one touch, and a second finger
    // needs an id of its own. For a cancelled step x and y are not used.
    struct TouchStep {
        TouchPhase phase;
        double x, y;
        Events expected;
        int id = 2;
    };
    void play(const std::vector<TouchStep>& steps) {
        for (const TouchStep& s : steps) {
            // A cancel names only the touch, so it goes straight to the input system without a
            // position.
            if (s.phase == TouchPhase::cancelled)
                input.input().cancelTouch(s.id);
            else
                touch(s.phase, s.x, s.y, s.id);
            EXPECT_EQ(take(), s.expected) << platform::touchPhaseName(s.phase) << " at " << s.x << ',' << s.y;
        }
    }
};

// The stick keeps a touch that leaves its ring: the third step lies at x = 60 - 200 = -140, off
// the screen, and still steers. Only the direction counts, so the offset (-200, -200) gives -135.
TEST_F(OnScreenInput, TheMoveStickMovesAndStops) {
    initInput();
    play({
        {TouchPhase::began, MOVE_X, STICK_Y + 20, {"MOVED 90"}},
        {TouchPhase::moved, MOVE_X + 20, STICK_Y, {"MOVED 0"}},
        {TouchPhase::moved, MOVE_X - 200, STICK_Y - 200, {"MOVED -135"}},  // far off the ring
        {TouchPhase::ended, MOVE_X - 200, STICK_Y - 200, {"STOPPED"}},
    });
}

// With aim without fire the shot is a lone FIRED_UP when the stick is let go, with no FIRED_DOWN
// before it. With joystick fire off neither is sent, and in no case does moving the stick fire.
TEST_F(OnScreenInput, TheAimStickAimsThenFires) {
    const struct {
        const char* name;
        bool joystickFire;
        bool aimWithoutFire;
        Events onBegan, onEnded;
    } cases[] = {
        {"fire on", true, false, {"ROTATED 0", "FIRED_DOWN"}, {"FIRED_UP"}},
        {"aim without fire", true, true, {"ROTATED 0"}, {"FIRED_UP"}},
        {"fire off", false, false, {"ROTATED 0"}, {}},
    };
    for (const auto& c : cases) {
        // The setting is written before the input is rebuilt, so the new sticks have it from their
        // first touch.
        setSetting(services::SettingsService::Setting::JOYSTICK_FIRE, c.joystickFire);
        InputControl::destroy();
        initInput(c.aimWithoutFire);
        play({
            {TouchPhase::began, AIM_X + 30, STICK_Y, c.onBegan},
            {TouchPhase::moved, AIM_X, STICK_Y - 50, {"ROTATED -90"}},
            {TouchPhase::ended, AIM_X, STICK_Y - 50, c.onEnded},
        });
        SCOPED_TRACE(c.name);
    }
}

// The switch acts on the input that is already running, with no rebuild between the two halves.
// The first touch ends with a bare FIRED_UP, while the next one fires as soon as it begins.
TEST_F(OnScreenInput, AimWithoutFireCanBeSwitchedDuringPlay) {
    initInput();
    InputControl::setAimWithoutFire(true);
    play({{TouchPhase::began, AIM_X, STICK_Y + 10, {"ROTATED 90"}}, {TouchPhase::ended, AIM_X, STICK_Y, {"FIRED_UP"}}});
    InputControl::setAimWithoutFire(false);
    play({{TouchPhase::began, AIM_X, STICK_Y + 10, {"ROTATED 90", "FIRED_DOWN"}}});
}

// Both settings that keep the aim stick from firing on touch are set, and the button fires all the
// same. It also keeps its finger: sliding to (1000, 300) sends nothing, and the release out there,
// like a cancel, still ends the fire.
TEST_F(OnScreenInput, TheFireButtonFiresWhateverTheAimSettings) {
    setSetting(services::SettingsService::Setting::JOYSTICK_FIRE, false);
    initInput(true);
    // The band above the aim stick's centre, out to the right edge.
    play({
        {TouchPhase::began, 1250, 600, {"FIRED_DOWN"}},
        {TouchPhase::moved, 1000, 300, {}},
        {TouchPhase::ended, 1000, 300, {"FIRED_UP"}},
        {TouchPhase::began, 1275, 585, {"FIRED_DOWN"}},
        {TouchPhase::cancelled, 0, 0, {"FIRED_UP"}},
    });
}

// The aim is taken from the screen's centre, as with the mouse, so (640, 460) reads 90. The aim
// stick still exists but is hidden. A touch on the fire button sends no ROTATED, which shows that
// the aim area does not hear it as well.
TEST_F(OnScreenInput, WithTheAimStickOffATouchAnywhereAims) {
    setSetting(services::SettingsService::Setting::JOYSTICK_AIM, false);
    initInput();
    auto* aimStick = harness.find("joystickRight");
    ASSERT_NE(aimStick, nullptr);
    EXPECT_FALSE(aimStick->isVisible());
    play({
        {TouchPhase::began, 740, 360, {"ROTATED 0", "FIRED_DOWN"}},
        {TouchPhase::moved, 640, 460, {"ROTATED 90"}},
        {TouchPhase::ended, 640, 460, {"ROTATED 90", "FIRED_UP"}},
        // The round fire button where the aim stick would be takes its touch from the aim area.
        {TouchPhase::began, AIM_X - 10, STICK_Y - 10, {"FIRED_DOWN"}},
        {TouchPhase::ended, AIM_X - 10, STICK_Y - 10, {"FIRED_UP"}},
    });
    InputControl::pause();
    InputControl::resume();
    EXPECT_FALSE(aimStick->isVisible()) << "resume leaves the aim stick hidden";
}

// The first release is at 500, so the second comes 249 or 250 later, and only a gap below 250
// charges. STOPPED comes first either way, so a charge never leaves the player moving. A touch on
// the exact centre reads as angle 0.
TEST_F(OnScreenInput, AQuickSecondReleaseOfTheMoveStickCharges) {
    const struct {
        double second;
        Events onSecondRelease;
    } cases[] = {{749, {"STOPPED", "CHARGED"}}, {750, {"STOPPED"}}};
    for (const auto& c : cases) {
        InputControl::destroy();
        initInput();
        at(500);
        play({{TouchPhase::began, MOVE_X, STICK_Y, {"MOVED 0"}}, {TouchPhase::ended, MOVE_X, STICK_Y, {"STOPPED"}}});
        at(c.second);
        play({{TouchPhase::began, MOVE_X, STICK_Y, {"MOVED 0"}},
              {TouchPhase::ended, MOVE_X, STICK_Y, c.onSecondRelease}});
    }
}

// The touch begins and ends within the pause, so nothing is held when input comes back. Anything
// the resume sent by mistake would land in the last step's list, which allows only MOVED 0.
TEST_F(OnScreenInput, PauseHidesTheControlsAndDropsEverything) {
    initInput();
    InputControl::pause();
    EXPECT_TRUE(InputControl::isPaused());
    for (const char* name : {"joystickLeft", "joystickRight", "fireButton"})
        EXPECT_FALSE(harness.find(name)->isVisible()) << name;
    play({{TouchPhase::began, MOVE_X, STICK_Y, {}}, {TouchPhase::ended, MOVE_X, STICK_Y, {}}});
    InputControl::resume();
    for (const char* name : {"joystickLeft", "joystickRight", "fireButton"})
        EXPECT_TRUE(harness.find(name)->isVisible()) << name;
    play({{TouchPhase::began, MOVE_X, STICK_Y, {"MOVED 0"}}});
}

TEST_F(OnScreenInput, TheHeadsUpControlsRestOnTheFireButton) {
    initInput();
    // The band's icon: 1.6 radii (64) square, its bottom on the aim stick's centre line.
    const double iconTop = STICK_Y - 64;
    // For a size of 40 both sit half a size above the icon's top: 660 - 64 - 20 = 576. The ammo
    // ends flush with the right edge at 1280 - 20 = 1260, and the grabber is one size further left
    // at 1220.
    EXPECT_EQ(text(InputControl::getAmmoPosition(40)), text(Screen::right() - 20, iconTop - 20));
    EXPECT_EQ(text(InputControl::getGrabberPosition(40)), text(Screen::right() - 60, iconTop - 20));
}

// The desktop otherwise takes keys and mouse. Both flags are set before initInput, so the sticks
// are built instead, and the touch angle of -90 shows that a stick answered.
TEST_F(OnScreenInput, TheDebugFlagsForceTheSticksInTheSimulator) {
    startAs(DESKTOP);
    Globals::debug().enabled = true;
    Globals::debug().forceVirtualInput = true;
    initInput();
    EXPECT_NE(harness.find("joystickLeft"), nullptr);
    EXPECT_NE(InputControl::getAmmoPosition(40).x, 25) << "no corner while the sticks are forced";
    play({{TouchPhase::began, MOVE_X, STICK_Y - 10, {"MOVED -90"}}});
}

TEST_F(OnScreenInput, RepositionFollowsTheNewScreen) {
    initInput();
    platform::ScreenMetrics narrower = harness.runtime().screen();
    narrower.originX = 100;  // the visible part now runs from 100 to 1180
    utils::Screen::update({.metrics = narrower});
    // Screen has the new metrics before the controls are placed again. The move stick then sits at
    // 100 + 60 = 160 and the aim stick at 1180 - 60 = 1120, which is where the steps below touch
    // them; 1190 lies beyond the visible edge and hits nothing.
    InputControl::reposition();
    play({
        {TouchPhase::began, 1120, STICK_Y, {"ROTATED 0", "FIRED_DOWN"}},
        {TouchPhase::began, 160, STICK_Y - 10, {"MOVED -90"}, 3},
        {TouchPhase::began, 1150, 600, {"FIRED_DOWN"}, 4},  // the band ends at the new right edge
        {TouchPhase::began, 1190, 600, {}, 5},
    });
}

// The empty braces make a listener that holds no function; it is refused at registration and not
// at the first event.
TEST(InputControlFailures, ListenersMustBeFunctionsAndTouchSourcesNeedALayout) {
    using components::testing::assertionOf;
    EXPECT_EQ(assertionOf([] { InputControl::registerListener(InputControl::InputType::MOVED, {}); }),
              "An input listener must be a function.");
}

// Each message names the source that was chosen, so this also checks the choice by platform. The
// empty string means that no assertion was raised: a pad draws nothing and needs no layout.
TEST_F(OnScreenInput, TheTouchSourcesNeedALayoutAndTheControllerNone) {
    using components::testing::assertionOf;
    EXPECT_EQ(assertionOf([] { InputControl::init(); }), "Virtual input requires a layout.");
    startAs(DESKTOP);
    EXPECT_EQ(assertionOf([] { InputControl::init(); }), "Simulator input requires a layout.");
    startAs(ANDROID);
    plugInPad();
    EXPECT_EQ(assertionOf([] { InputControl::init(); }), "");
}

// Faults mended: a fire that never ends, a movement that never stops.
TEST_F(OnScreenInput, EveryFireFromTheAimAreaEndsWhicheverObjectHearsTheEnd) {
    setSetting(services::SettingsService::Setting::JOYSTICK_AIM, false);
    for (const TouchPhase end : {TouchPhase::ended, TouchPhase::cancelled}) {
        InputControl::destroy();
        initInput();
        // The aim area lies above the move stick: it hears the touch begin, then the stick takes it.
        touch(TouchPhase::began, MOVE_X, STICK_Y);
        const Events began = take();
        // Stops the test here if the count is wrong, because the next lines index into the list.
        // The first event, the aim from the screen's centre, is left unchecked.
        ASSERT_EQ(began.size(), 3u);
        EXPECT_EQ(began[1], "FIRED_DOWN");
        EXPECT_EQ(began[2], "MOVED 0");
        // From now on only the stick hears the finger: a move gives MOVED with no ROTATED beside
        // it. The fire begun by the aim area therefore has to be ended by way of the stick's
        // touch.
        play({{TouchPhase::moved, MOVE_X + 10, STICK_Y, {"MOVED 0"}}});
        play({{end, MOVE_X + 10, STICK_Y, {"STOPPED", "FIRED_UP"}}});
        // A stick touch that never fired releases nothing.
        InputControl::setAimWithoutFire(true);
        at(20'000);  // no double tap
        touch(TouchPhase::began, MOVE_X, STICK_Y);
        take();
        play({{end, MOVE_X, STICK_Y, {"STOPPED"}}});
        InputControl::setAimWithoutFire(false);
    }
}

// The sticks and the fire button are hidden while paused but still hear the end of the touch
// they hold; the resume passes it on.
TEST_F(OnScreenInput, ATouchEndedDuringThePauseEndsWhatItStartedOnResume) {
    // Two fingers hold a stick each, so the resume has both a movement and a fire to bring to an
    // end.
    initInput();
    play({
        {TouchPhase::began, MOVE_X, STICK_Y + 20, {"MOVED 90"}},
        {TouchPhase::began, AIM_X + 20, STICK_Y, {"ROTATED 0", "FIRED_DOWN"}, 3},
    });
    InputControl::pause();
    play({
        {TouchPhase::ended, MOVE_X, STICK_Y + 20, {}},
        {TouchPhase::ended, AIM_X + 20, STICK_Y, {}, 3},
    });
    InputControl::resume();
    // The movement is ended before the fire, and the order is part of the check. A missing
    // FIRED_UP here would mean a weapon that goes on firing with no finger down.
    EXPECT_EQ(take(), (Events{"STOPPED", "FIRED_UP"}));
}

// Each cancel ends only what its own finger started: dropping touch 2 stops the movement while the
// fire of touch 3 goes on until that touch is cancelled too.
TEST_F(OnScreenInput, ACancelledStickTouchStopsWhatItStarted) {
    initInput();
    play({
        {TouchPhase::began, MOVE_X, STICK_Y + 20, {"MOVED 90"}},
        {TouchPhase::began, AIM_X + 20, STICK_Y, {"ROTATED 0", "FIRED_DOWN"}, 3},
        {TouchPhase::cancelled, 0, 0, {"STOPPED"}, 2},
        {TouchPhase::cancelled, 0, 0, {"FIRED_UP"}, 3},
    });
}

}  // namespace
