/*
 * Drives the focus ring in three ways: direct calls, simulated controller input and simulated key
 * events. Fake widgets append a line per call to a log owned by the fixture, and tests empty it
 * with take() after set-up so that the next comparison sees just the step under test. The platform
 * has to be started before FocusManager::create(), because what the manager finds there decides
 * whether it begins suspended and what it listens to. Listeners registered behind the manager show
 * which input it left unclaimed, and h.step() moves time on for cooldowns and scrolling.
 */
#include "scripts/controls/focus_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/components/toolkit_fixture.h"
#include "game/scripts/controls/widget_fixture.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scroll_layout.h"

namespace {

using namespace controls_test;
using components::testing::assertionOf;
using controls::FocusEventType;
using controls::FocusManager;

// A widget that writes what the manager asks of it into a shared log.
struct FakeWidget : controls::Focusable {
    FakeWidget(std::string n, std::vector<std::string>& l, bool v = true) : name(std::move(n)), log(l), visible(v) {}
    void focus() override { log.push_back(name + " focus"); }
    void unfocus() override { log.push_back(name + " unfocus"); }
    void focusListener(const controls::FocusEvent& e) override {
        log.push_back(name + " " + controls::focusEventTypeName(e.type));
    }
    // Fixed at construction, so a test decides up front which entries next() and prev() must pass
    // over.
    bool isVisible() const override { return visible; }
    double getTop() const override { return 0; }
    double getBottom() const override { return 0; }
    // With no parent there is no layout around the widget to scroll; scrolling is tested with real
    // rectangles in the last test.
    components::ComponentPtr getParent() const override { return nullptr; }
    std::string name;
    // A reference to the fixture's vector, shared by all widgets of a test. That keeps calls on
    // different widgets in one sequence, so "1 unfocus" before "2 focus" can be checked as an
    // order.
    std::vector<std::string>& log;
    bool visible;
};

struct FocusManagerTest : WidgetTest {
    std::vector<std::string> log;
    std::vector<std::shared_ptr<FakeWidget>> widgets;

    // Widgets "1", "2", ... in the ring, hidden where `visible` says so.
    void fill(FocusManager& m, const std::vector<bool>& visible) {
        // Names count from 1 to match focusIndex(), while `widgets` counts from 0: widget "3" is
        // widgets[2]. On an active manager the first insert also logs "1 focus", which is why
        // callers usually take() right after filling.
        for (std::size_t i = 0; i < visible.size(); ++i) {
            widgets.push_back(std::make_shared<FakeWidget>(std::to_string(i + 1), log, visible[i]));
            m.insert(widgets.back());
        }
    }
    // Returns the entries so far and leaves the log empty in one move, so each comparison covers
    // only what happened since the previous take().
    std::vector<std::string> take() { return std::exchange(log, {}); }
    // A controller listener registered after the managers: hears what they leave.
    std::vector<std::string> later;
    void listenAfter(GameController::EventType type, const std::string& name) {
        // Returning false leaves the event unclaimed. The order of registration matters: called
        // before FocusManager::create(), this listener would hear events ahead of the manager and
        // prove nothing about what it lets through.
        GameController::registerListener("test", type, [this, name](GameController::Payload) {
            later.push_back(name);
            return false;
        });
    }
};

TEST_F(FocusManagerTest, StepsWrapAndSkipHiddenEntries) {
    struct Case {
        const char* name;
        std::vector<bool> visible;
        // Both `from` and `to` are positions counted from 1, as focusIndex() reports them.
        std::size_t from;
        bool forward;
        // The expected return value. It tells whether a visible entry was found, not whether the
        // index changed.
        bool moved;
        std::size_t to;
    };
    // A step walks the ring until it meets a visible entry. With {false, true, false} from 2,
    // next() passes 3 and 1 and arrives back at 2, which is visible, so it returns true with the
    // index unchanged. With nothing visible the full lap finds no target, so the result is false
    // and the index stays at 2.
    const std::vector<Case> cases{
        {"next", {true, true, true}, 1, true, true, 2},
        {"prev", {true, true, true}, 2, false, true, 1},
        {"next from the last wraps", {true, false, true}, 3, true, true, 1},
        {"prev from the first wraps", {true, false, true}, 1, false, true, 3},
        {"next skips the hidden", {true, false, true}, 1, true, true, 3},
        {"prev skips the hidden", {true, false, true}, 3, false, true, 1},
        {"the only visible entry stays", {false, true, false}, 2, true, true, 2},
        {"nothing visible", {false, false, false}, 2, true, false, 2},
    };
    startWithController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = FocusManager::create();
        fill(*m, c.visible);
        // Places the ring at the starting entry, whether that entry is visible or not; the last
        // row starts on a hidden one. The take() that follows drops the lines from filling and
        // from this call.
        m->focus(widgets[c.from - 1]);
        take();
        EXPECT_EQ(c.forward ? m->next() : m->prev(), c.moved);
        EXPECT_EQ(m->focusIndex(), c.to);
        if (!c.moved) {
            EXPECT_TRUE(take().empty()) << "the focused entry keeps its highlight";
        }
        // fill() appends, so without this widgets[c.from - 1] would name an entry of the previous
        // round's manager.
        widgets.clear();
    }
}

TEST_F(FocusManagerTest, TheFirstInsertIsFocusedEvenHidden) {
    startWithController();
    auto m = FocusManager::create();
    fill(*m, {false, true});
    // Visibility is consulted when stepping, not on the first insert, so hidden entry 1 holds the
    // focus until next() moves on to entry 2.
    EXPECT_EQ(take(), std::vector<std::string>{"1 focus"});
    EXPECT_EQ(m->focusIndex(), 1u);
    EXPECT_TRUE(m->next());
    EXPECT_EQ(take(), (std::vector<std::string>{"1 unfocus", "2 focus"}));
}

TEST_F(FocusManagerTest, TheControllerDrivesTheRing) {
    startWithController();
    auto m = FocusManager::create();
    ASSERT_TRUE(m->gameControllerId());
    EXPECT_TRUE(m->gameControllerId()->starts_with("FM-"));
    fill(*m, {true, true, true});
    take();
    struct Step {
        const char* key;
        std::vector<std::string> log;
    };
    // The steps build on each other: the highlight goes 1, 2, 3, 2, 1, so buttonA reaches widget
    // 1. Down and right both go forward, up and left both go back. buttonX does nothing with the
    // default options; the next test gives it a role.
    for (const Step& s : {Step{"down", {"1 unfocus", "2 focus"}}, Step{"right", {"2 unfocus", "3 focus"}},
                          Step{"up", {"3 unfocus", "2 focus"}}, Step{"left", {"2 unfocus", "1 focus"}},
                          Step{"buttonA", {"1 trigger"}}, Step{"buttonX", {}}}) {
        SCOPED_TRACE(s.key);
        release(s.key);
        EXPECT_EQ(take(), s.log);
    }
}

TEST_F(FocusManagerTest, OtherTriggerAndCycleButtons) {
    startWithController();
    auto m = FocusManager::create({.triggerButton = GameController::EventType::RIGHT_SHOULDER_BUTTON,
                                   .cycleButton = GameController::EventType::X_BUTTON});
    fill(*m, {true, true});
    take();
    // Naming another trigger button replaces the default one, so A must now be silent instead of
    // working alongside the shoulder button.
    release("buttonA");
    EXPECT_TRUE(take().empty());
    release("rightShoulderButton1");
    EXPECT_EQ(take(), std::vector<std::string>{"1 trigger"});
    release("buttonX");
    EXPECT_EQ(take(), (std::vector<std::string>{"1 unfocus", "2 focus"}));
}

TEST_F(FocusManagerTest, ASuspendedManagerLeavesInputToTheNextListener) {
    startWithController();
    auto m = FocusManager::create();
    fill(*m, {true, true});
    // Registered behind the manager's own listeners, so these two hear an event only if the
    // manager does not claim it. That makes `later` the measure of what was passed on.
    listenAfter(GameController::EventType::DPAD_DOWN, "down");
    listenAfter(GameController::EventType::A_BUTTON, "a");
    take();
    release("down");
    EXPECT_TRUE(later.empty()) << "the manager handled it";
    EXPECT_EQ(take(), (std::vector<std::string>{"1 unfocus", "2 focus"}));
    m->suspend();
    EXPECT_TRUE(take().empty()) << "suspending keeps the highlight";
    release("down");
    release("buttonA");
    EXPECT_EQ(later, (std::vector<std::string>{"down", "a"}));
    // While suspended, stepping, triggering and sending events all report false and leave the
    // widgets alone. Only focus() below still acts.
    EXPECT_FALSE(m->next());
    EXPECT_FALSE(m->trigger());
    EXPECT_FALSE(m->sendFocusEvent(FocusEventType::UP));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(m->focus(widgets[0]));  // focus moves the highlight whatever the state
    EXPECT_EQ(take(), (std::vector<std::string>{"2 unfocus", "1 focus"}));
    m->resume();
    EXPECT_TRUE(take().empty()) << "resuming does not focus anew";
    EXPECT_TRUE(m->next());
}

TEST_F(FocusManagerTest, DestroyReleasesTheListenersAndTheRing) {
    startWithController();
    auto m = FocusManager::create();
    fill(*m, {true, true});
    listenAfter(GameController::EventType::DPAD_DOWN, "down");
    take();
    // Destroying empties the ring and gives up the controller id, so the next "down" reaches the
    // listener behind. Entry 1 was focused and gets no "1 unfocus".
    m->destroy();
    EXPECT_EQ(m->size(), 0u);
    EXPECT_FALSE(m->gameControllerId());
    release("down");
    EXPECT_EQ(later, std::vector<std::string>{"down"});
    EXPECT_TRUE(take().empty()) << "the focused entry is not unfocused";

    // A manager that simply goes away lets go of its listeners too.
    auto other = FocusManager::create();
    fill(*other, {true, true});
    other.reset();
    take();
    release("down");
    // One "down" from each of the two releases in this test: neither the destroyed manager nor the
    // released one claimed the button.
    EXPECT_EQ(later.size(), 2u);
    EXPECT_TRUE(take().empty());
}

TEST_F(FocusManagerTest, WhatEachDeviceListensTo) {
    struct Case {
        const char* name;
        utils::Platform::Identity identity;
        bool forceOn;
        bool suspended, keyListener, controller;
        std::vector<std::string> onInsert;
    };
    // The expected flags follow the order suspended, key listener, controller. Forcing a touch
    // device on lifts the suspension but adds neither a key listener nor a controller id. The last
    // column shows the link to the ring: a manager that starts suspended does not focus its first
    // entry, so its log stays empty.
    const std::vector<Case> cases{
        {"touch only", IPHONE, false, true, false, false, {}},
        {"touch only, forced on", IPHONE, true, false, false, false, {"1 focus"}},
        {"simulator", DESKTOP, false, false, true, false, {"1 focus"}},
        {"Android without controller", ANDROID, false, true, false, false, {}},
    };
    // hasKeyListener() is checked right after create(), so the event source has to be in place
    // before any manager is made.
    FocusManager::setKeyEvents(&events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.identity);
        auto m = FocusManager::create({.forceOn = c.forceOn});
        EXPECT_EQ(m->isSuspended(), c.suspended);
        EXPECT_EQ(m->hasKeyListener(), c.keyListener);
        EXPECT_EQ(m->gameControllerId().has_value(), c.controller);
        fill(*m, {true, true});
        EXPECT_EQ(take(), c.onInsert);
        widgets.clear();
    }
}

TEST_F(FocusManagerTest, KeyboardInTheSimulator) {
    start(DESKTOP);
    FocusManager::setKeyEvents(&events);
    auto m = FocusManager::create();
    fill(*m, {true, true, true});
    take();
    struct Step {
        const char* key;
        platform::KeyPhase phase;
        bool handled;
        std::vector<std::string> log;
    };
    using platform::KeyPhase;
    // Keys act on release: "down" in its down phase is neither handled nor logged. The arrows move
    // the highlight 1, 2, 3, 2, 1, so enter, pageUp and pageDown all reach widget 1. The page keys
    // send it an up or down event without moving the focus, and a key with no role is reported as
    // unhandled.
    const std::vector<Step> steps{
        {"down", KeyPhase::down, false, {}},
        {"down", KeyPhase::up, true, {"1 unfocus", "2 focus"}},
        {"right", KeyPhase::up, true, {"2 unfocus", "3 focus"}},
        {"up", KeyPhase::up, true, {"3 unfocus", "2 focus"}},
        {"left", KeyPhase::up, true, {"2 unfocus", "1 focus"}},
        {"enter", KeyPhase::up, true, {"1 trigger"}},
        {"pageUp", KeyPhase::up, true, {"1 up"}},
        {"pageDown", KeyPhase::up, true, {"1 down"}},
        {"a", KeyPhase::up, false, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(events.dispatchKey({.keyName = s.key, .phase = s.phase}), s.handled);
        EXPECT_EQ(take(), s.log);
    }
    m->suspend();
    EXPECT_FALSE(events.dispatchKey({.keyName = "down", .phase = KeyPhase::up}));
    m->resume();
    // The event arrives already marked as handled. The manager must check that mark before acting,
    // or one key press would be acted on twice.
    events.dispatchKey({.keyName = "down", .phase = KeyPhase::up, .handled = true});
    EXPECT_TRUE(take().empty()) << "a key another listener handled is left alone";
    m->destroy();
    EXPECT_FALSE(m->hasKeyListener());
    EXPECT_FALSE(events.dispatchKey({.keyName = "down", .phase = KeyPhase::up}));
}

TEST_F(FocusManagerTest, DpadRestsAfterALeftStickMoveOnDpadOnlyManagers) {
    startWithController();
    auto m = FocusManager::create({.dpadOnly = true});
    fill(*m, {true, true, true});
    take();
    axis("Joystick 1", 1, 0.9);  // left stick: the player moves
    // Six steps make about 200 ms, at roughly 33 ms a step, and the d-pad is still resting. Three
    // more bring it to 300 ms, where the same button works, so the rest ends between those two
    // points.
    h.step(6);                   // 200 ms
    release("down");
    EXPECT_TRUE(take().empty());
    h.step(3);  // 300 ms
    release("down");
    EXPECT_EQ(take(), (std::vector<std::string>{"1 unfocus", "2 focus"}));
    axis("Joystick 1", 4, 0.9);  // the right stick sends nothing here
    EXPECT_TRUE(take().empty());
}

TEST_F(FocusManagerTest, RightStickSectors) {
    struct Case {
        double angle;
        FocusEventType type;
    };
    // Each direction owns a quarter turn around its axis, with angles growing clockwise from the
    // right, so 90 is down. The borders at 45 and 315 belong to right, 135 to down and 225 to
    // left, while 45.5 is already down and 314.9 still up. Negative angles wrap: -90 equals 270,
    // which is up, and -179 equals 181, which is left.
    for (const Case& c : {Case{0, FocusEventType::RIGHT}, Case{315, FocusEventType::RIGHT}, Case{45, FocusEventType::RIGHT},
                          Case{45.5, FocusEventType::DOWN}, Case{90, FocusEventType::DOWN}, Case{135, FocusEventType::DOWN},
                          Case{180, FocusEventType::LEFT}, Case{225, FocusEventType::LEFT}, Case{270, FocusEventType::UP},
                          Case{314.9, FocusEventType::UP}, Case{-90, FocusEventType::UP}, Case{-179, FocusEventType::LEFT}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(controls::rightStickSector(c.angle), c.type);
    }
}

TEST_F(FocusManagerTest, RightStickCooldown) {
    startWithController();
    auto m = FocusManager::create();
    // One entry is enough here, since stick events go to the focused widget and do not move the
    // ring.
    fill(*m, {true});
    listenAfter(GameController::EventType::RIGHT_JOYSTICK_MOVED, "moved");
    take();
    axis("Joystick 1", 4, 0.9);  // right
    EXPECT_EQ(take(), std::vector<std::string>{"1 right"});
    EXPECT_EQ(later.size(), 1u) << "stick moves are never handled";
    // Only 100 ms after the first event, so the next move is swallowed by the cooldown although
    // the stick did move.
    h.step(3);  // 100 ms
    axis("Joystick 1", 5, 0.9);
    EXPECT_TRUE(take().empty());
    // Both axes must return to zero. After the first line axis 5 still holds 0.9, so the stick
    // counts as moved; the second brings it to rest and ends the cooldown early.
    axis("Joystick 1", 4, 0);
    axis("Joystick 1", 5, 0);  // stopped: the cooldown ends at once
    axis("Joystick 1", 5, 0.9);
    EXPECT_EQ(take(), std::vector<std::string>{"1 down"});
    axis("Joystick 1", 4, -0.9);
    EXPECT_TRUE(take().empty());
    // Sixteen steps make about 533 ms. Axis 4 still holds -0.9, so the small change on axis 5
    // gives an angle of about 174 degrees, in the left sector.
    h.step(16);  // past 500 ms: the timer ended the cooldown
    axis("Joystick 1", 5, 0.1);
    EXPECT_EQ(take(), std::vector<std::string>{"1 left"});
}

TEST_F(FocusManagerTest, PlainEntriesGetAnOutlineAndATap) {
    startWithController();
    auto screen = components::AbsoluteLayout::create({});
    screen->setLeft(100);
    screen->setTop(50);
    std::vector<std::string> touches;
    auto tile = [&](double left, const std::string& name) {
        components::RectangleParams p;
        p.width = 40;
        p.height = 20;
        p.left = left;
        p.top = 10;
        p.parent = screen;
        p.onTouch = [&touches, name](const platform::TouchEvent& e) {
            touches.push_back(name + " " + platform::touchPhaseName(e.phase) + " " + std::to_string(int(e.x)) + "," +
                              std::to_string(int(e.y)));
            // Claims the touch. The coordinates are logged as whole numbers to keep the expected
            // strings short.
            return true;
        };
        return components::Rectangle::create(p);
    };
    auto first = tile(0, "first"), second = tile(60, "second");
    auto m = FocusManager::create();
    m->insert(first);
    m->insert(second);
    const auto outline = m->focusHighlight();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->getParent(), screen);
    // The outline shares the tile's parent and is placed by its centre in that parent's
    // coordinates: left 0 plus half of 40 gives x 20, top 10 plus half of 20 gives y 20.
    EXPECT_DOUBLE_EQ(outline->getX(), 20);
    EXPECT_DOUBLE_EQ(outline->getY(), 20);
    EXPECT_DOUBLE_EQ(outline->getWidth(), 40);
    EXPECT_EQ(outline->display.primaryObject->strokeWidth(), 2);

    EXPECT_TRUE(m->trigger());
    // A plain entry has no trigger handler, so a tap is simulated at its centre in screen
    // coordinates: 100 + 20 and 50 + 20. It needs both phases, began and ended. Having no listener
    // either, the entry makes sendFocusEvent() return false.
    EXPECT_EQ(touches, (std::vector<std::string>{"first began 120,70", "first ended 120,70"}));
    EXPECT_FALSE(m->sendFocusEvent(FocusEventType::UP));

    EXPECT_TRUE(m->next());
    // The old outline is removed rather than moved, so a pointer kept across a focus change goes
    // stale. The new one sits at 60 + 20 = 80.
    EXPECT_FALSE(outline->isValid());
    EXPECT_DOUBLE_EQ(m->focusHighlight()->getX(), 80);
}

TEST_F(FocusManagerTest, LayoutsWithTheProtocolAreWidgets) {
    startWithController();
    auto m = FocusManager::create();
    auto card = components::AbsoluteLayout::create({});
    auto noop = [] {};
    auto listener = [](const controls::FocusEvent&) {};
    struct Case {
        const char* message;
        controls::FocusProtocol protocol;
    };
    // Each case leaves out one of the three functions and names it in the message. The size of 0
    // checked afterwards shows that a refused layout is not left in the ring.
    for (const Case& c : {Case{"A focusable object must have a focus() function.", {nullptr, noop, listener}},
                          Case{"A focusable object must have an unfocus() function.", {noop, nullptr, listener}},
                          Case{"A focusable object must have a focusListener() function.", {noop, noop, nullptr}}}) {
        EXPECT_EQ(assertionOf([&] { m->insertFocusable(card, c.protocol); }), c.message);
    }
    EXPECT_EQ(m->size(), 0u);
    m->insertFocusable(card, {[this] { log.push_back("card focus"); }, [this] { log.push_back("card unfocus"); },
                              [this](const controls::FocusEvent& e) { log.push_back(controls::focusEventTypeName(e.type)); }});
    EXPECT_FALSE(m->focusHighlight()) << "a widget draws its own focus";
    EXPECT_TRUE(m->sendFocusEvent(FocusEventType::LEFT));
    EXPECT_EQ(take(), (std::vector<std::string>{"card focus", "left"}));
    // The layout can be focused again through its component pointer, without the caller holding
    // the widget made from its protocol.
    EXPECT_TRUE(m->focus(components::ComponentPtr(card)));
}

TEST_F(FocusManagerTest, FocusScrollsTheEntryIntoView) {
    startWithController();
    components::ScrollLayoutParams sp;
    sp.width = 100;
    sp.height = 50;
    sp.scrollHeight = 300;
    sp.horizontalScrollDisabled = true;
    auto scroll = components::ScrollLayout::create(sp);
    auto row = [&](double top) {
        components::RectangleParams p;
        p.width = 80;
        p.height = 20;
        p.left = 0;
        p.top = top;
        p.parent = scroll;
        return components::Rectangle::create(p);
    };
    auto inside = row(5), below = row(100);
    auto m = FocusManager::create();
    m->insert(inside);
    m->insert(below);
    // Gives a scroll time to show, so the zero below is a real result and not just an animation
    // that has yet to start. The row covers 5 to 25 of a view 50 high.
    h.step(10);
    EXPECT_DOUBLE_EQ(scroll->getContentPosition().y, 0) << "an entry inside the view causes no scroll";
    m->next();
    h.step(10);  // past 250 ms
    // The second row starts at 100, below the view. The content moves up by 100, which brings the
    // row's top edge to the top of the view.
    EXPECT_DOUBLE_EQ(scroll->getContentPosition().y, -100);
}

}  // namespace
