// The grab and drop buttons against a hero with real headless physics: what init checks, the
// three states the pair shows as the grabber's announcements come, taps and the grab input,
// hide and show remembering what was shown (also across a change while hidden), and handing the
// pair to another hero.
#include "scripts/controls/grabber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/scripts/controls/touch_widget_fixture.h"
#include "game/scripts/engine/hero_test_support.h"
#include "platform/input/runtime_input.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/display_services.h"
#include "scripts/engine/grabber.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"

namespace {

namespace Grabber = controls::GrabberControl;
using herotest::HeroRun;

// What the pair shows: each button's visibility and whether it is enabled.
struct Pair {
    // Visibility and enabling are kept apart because hiding leaves the enabled flag alone: a
    // hidden button can read false for shown and true for enabled.
    bool grabShown, grabEnabled, dropShown, dropEnabled;
    bool operator==(const Pair&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Pair& p) {
    return out << "grab " << (p.grabShown ? "shown" : "hidden") << (p.grabEnabled ? " enabled" : " disabled") << ", drop "
               << (p.dropShown ? "shown" : "hidden") << (p.dropEnabled ? " enabled" : " disabled");
}
constexpr Pair NOTHING_IN_REACH{true, false, false, false};
constexpr Pair CAN_GRAB{true, true, false, false};
constexpr Pair HOLDING{false, false, true, true};
constexpr Pair BOTH_HIDDEN_NOTHING{false, false, false, false};

// A hero on the test map with the pair in a layer of its own.
struct Stage {
    // The order of the members counts: `input` is built from the runtime of `run`, so `run` must
    // come first and is destroyed after it.
    HeroRun run;
    platform::RuntimeInput input{run.harness.runtime()};
    engine::EntityHandle hero;
    std::shared_ptr<components::AbsoluteLayout> parent;

    Stage() {
        components::services::setTouchDispatcher(&input.input().touches());
        run.init();
        hero = run.add("hero", 1000, 500);
        parent = components::AbsoluteLayout::create();
    }
    // The pair and the touch dispatcher would outlive a Stage if they were not taken down here.
    // The body runs before `input` and `run` are destroyed, so the dispatcher is unset while it
    // still exists. A test may have called destroy itself, so a second call must do no harm.
    ~Stage() {
        Grabber::destroy();
        components::services::setTouchDispatcher(nullptr);
    }

    void init() { Grabber::init({.x = 300, .y = 200, .parent = parent, .playerEntity = hero}); }
    // A box in the hero's cone, seen at the next tick.
    engine::EntityHandle boxInReach() {
        const auto box = run.add("box", 1072, 500);
        run.step(6);
        return box;
    }
    // Needs a pair that has been made: after destroy the grab button is null and this would
    // dereference it. The values follow the order of Pair's fields.
    Pair pair() {
        const auto& grab = Grabber::getGrabButton();
        const auto& drop = Grabber::getDropButton();
        return {grab->isVisible(), grab->isEnabled(), drop->isVisible(), drop->isEnabled()};
    }
    // Presses the middle of what the button draws, through the harness's input and not by a direct
    // call, then runs one step.
    void tap(const controls::ButtonPtr& button) {
        const platform::Rect r = button->getLayout()->display.primaryObject->contentBounds();
        run.harness.tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
        run.step();
    }
    // Asks the engine's grabber of the first hero, not the buttons, so a test can compare what is
    // shown with what is really held.
    bool holds() { return run.grabber(hero).held().has_value(); }
};

TEST(GrabberControl, InitChecksItsParametersInOrder) {
    Stage t;
    const Grabber::InitParams complete{.x = 1, .y = 2, .parent = t.parent, .playerEntity = t.hero};
    // Several parameters are spoiled at once to show the order of the checks: x, y, parent, player
    // entity. With y and parent both missing, the message is the one about y.
    const struct {
        std::function<void(Grabber::InitParams&)> spoil;
        const char* message;
    } cases[] = {
        {[](Grabber::InitParams& p) { p = {}; }, "The grabber control requires an x coordinate."},
        {[](Grabber::InitParams& p) { p.y.reset(); p.parent.reset(); }, "The grabber control requires a y coordinate."},
        {[](Grabber::InitParams& p) { p.parent.reset(); p.playerEntity = {}; }, "The grabber control must have a parent."},
        {[](Grabber::InitParams& p) { p.playerEntity = {}; }, "The grabber control must be passed the player entity."},
        {[](Grabber::InitParams&) {}, ""},
    };
    for (const auto& c : cases) {
        Grabber::InitParams params = complete;
        c.spoil(params);
        EXPECT_EQ(controls_test::assertionOf([&] { Grabber::init(params); }), c.message);
    }
}

TEST(GrabberControl, ThePairFollowsWhatTheHeroCanGrabOrHolds) {
    const struct {
        const char* what;
        std::function<void(Stage&)> act;
        Pair expected;
        bool holding;
    } cases[] = {
        {"at first", [](Stage&) {}, NOTHING_IN_REACH, false},
        {"a box comes in reach", [](Stage& t) { t.boxInReach(); }, CAN_GRAB, false},
        {"a tap on grab grabs and the drop button takes its place",
         [](Stage& t) {
             t.boxInReach();
             t.tap(Grabber::getGrabButton());
             t.run.step(6);
         },
         HOLDING, true},
        {"a tap on drop with the box still touching the cone: can grab at once",
         [](Stage& t) {
             t.boxInReach();
             t.tap(Grabber::getGrabButton());
             t.run.step(6);
             t.tap(Grabber::getDropButton());
         },
         CAN_GRAB, false},
        {"the grab input grabs and drops",
         [](Stage& t) {
             t.boxInReach();
             Grabber::toggleGrab();
             t.run.step(6);
             // A failed ASSERT here leaves only this lambda; the checks after the act still run.
             ASSERT_TRUE(t.holds());
             Grabber::toggleGrab();
         },
         CAN_GRAB, false},
        {"the grab input does nothing while both buttons are disabled (a pair made anew beside a box)",
         [](Stage& t) {
             t.boxInReach();
             // A second init replaces the pair that had been told about the box. The new one
             // starts with both buttons disabled, so toggleGrab has nothing to act on, and six
             // steps with the box still in reach do not change that.
             t.init();
             Grabber::toggleGrab();
             t.run.step(6);
         },
         NOTHING_IN_REACH, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage t;
        t.init();
        c.act(t);
        EXPECT_EQ(t.pair(), c.expected);
        EXPECT_EQ(t.holds(), c.holding);
    }
}

TEST(GrabberControl, ShowBringsBackWhatTheLastHideFound) {
    const struct {
        const char* what;
        std::function<void(Stage&)> act;
        Pair expected;
    } cases[] = {
        {"hide, show", [](Stage&) { Grabber::hide(); Grabber::show(); }, CAN_GRAB},
        {"hide, hide, show",
         [](Stage&) {
             Grabber::hide();
             // The second hide finds both buttons already hidden and remembers that, so show
             // brings neither back. The grab button stays enabled throughout.
             Grabber::hide();
             Grabber::show();
         },
         {false, true, false, false}},
        {"a grab while hidden shows the drop button at show",
         [](Stage& t) {
             Grabber::hide();
             // Works while hidden, since the grab button is still enabled. The change replaces
             // what hide remembered: show brings up the drop button instead of grab.
             Grabber::toggleGrab();
             t.run.step(6);
             EXPECT_EQ(t.pair(), (Pair{false, false, false, true})) << "nothing comes back while hidden";
             Grabber::show();
         },
         HOLDING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage t;
        t.init();
        t.boxInReach();
        c.act(t);
        EXPECT_EQ(t.pair(), c.expected);
    }
}

TEST(GrabberControl, AnotherHeroTakesThePairAndTheFirstDropsWhatItHeld) {
    Stage t;
    t.init();
    t.boxInReach();
    Grabber::toggleGrab();
    t.run.step(6);
    ASSERT_TRUE(t.holds());
    const auto second = t.run.add("hero", 400, 300);
    // No step runs between this call and the checks, so the first hero lets go within the call
    // itself. holds() still asks that first hero, as t.hero is unchanged.
    Grabber::updatePlayerEntity(second);
    EXPECT_FALSE(t.holds());
    EXPECT_EQ(t.pair(), CAN_GRAB);
}

TEST(GrabberControl, DestroyStopsFollowingAndForgetsTheHero) {
    Stage t;
    t.init();
    Grabber::destroy();
    // With a box in reach, a leftover listener or a remembered hero would show: toggleGrab could
    // pick the box up.
    t.boxInReach();
    EXPECT_EQ(Grabber::getGrabButton(), nullptr);
    EXPECT_EQ(utils::EventBus::shared().listenerCount(utils::EventNames::UPDATE_GRABBABLE), 0u);
    Grabber::toggleGrab();
    EXPECT_FALSE(t.holds());
}

}  // namespace
