// The aiming mode of a thrown item, headless on the manual clock with a controller layer, the
// back key and touches: the marks it lays on the map, Ok at once, Cancel, back and B, the stick
// walking the aim point to its bound, a finger on the range ring, and its single end, also when
// the level ends under it.
#include "scripts/levels/projectiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/scripts/controls/controller_fixture.h"
#include "game/scripts/entities/projectile_test_support.h"
#include "platform/input/runtime_input.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/circle.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/equipment/type_lookup.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/screen.h"

namespace {

using namespace projectiletest;
namespace Projectiles = levels::Projectiles;
// One frame at 30 frames a second, about 33.3 ms; the aim point moves once for each of these.
constexpr double FRAME_MS = 1000.0 / 30.0;
// The map lies on the screen as it is: map units are screen units. The hero stands near the top.
constexpr double HERO_X = 300, HERO_Y = 120, AIM_Y = HERO_Y + 64;

// What an open aiming mode registers from outside itself. Two snapshots compare field by field, so
// a listener, handler or timer left behind shows as an inequality.
struct Counts {
    std::size_t controllerListeners, backHandlers, timers;
    bool operator==(const Counts&) const = default;
};

// The fixture can be started several times within one test: startUp() tears down the level before
// it, so a loop over cases gives each case its own game.
class Aiming : public controls_test::ControllerLayer {
public:
    // Runs while the members are still alive, so the launcher is shut down before the game under
    // it goes.
    ~Aiming() override { end(); }

    // A fresh level on a fresh game, with the controller layer and back handlers of `identity`.
    void startUp(const utils::Platform::Identity& identity = controls_test::DESKTOP, bool withController = false) {
        // Assigning to `run` alone would build the new game before destroying the old one; ending
        // first keeps the two from existing at once.
        end();
        run = std::make_unique<PropsRun>();
        // Bound to the runtime that `run` owns, so it is made after `run` and released before it
        // in end().
        input = std::make_unique<platform::RuntimeInput>(run->harness.runtime());
        const std::filesystem::path built = std::getenv("HOGS_RESOURCE_ROOT");
        // The run has its own resource folder, so the three button images are copied there from
        // the built resources. Without skip_existing a file already in place would be an error.
        for (const char* file : {"images/buttons/button_up.png", "images/buttons/button_down.png", "images/buttons/button_disabled.png"}) {
            const auto into = run->folders.folders.resources() / file;
            std::filesystem::create_directories(into.parent_path());
            std::filesystem::copy_file(built / file, into, std::filesystem::copy_options::skip_existing);
        }
        // A 480 by 320 screen fixes the numbers the tests expect: the buttons at 120 and 360 are
        // at a quarter and three quarters of its width.
        platform::ScreenMetrics metrics;
        metrics.contentWidth = 480;
        metrics.contentHeight = 320;
        utils::Screen::update({.metrics = metrics});
        // A raw pointer into `input`; end() takes it back before `input` is released.
        components::services::setTouchDispatcher(&input->input().touches());
        ends.clear();
        start(identity);
        if (withController) {
            plugIn("Joystick 1", "OUYA Game Controller");
            GameController::detectControllers();
        }
        // Sets which key counts as back: "back" under the Android identity, "deleteBack" under any
        // other, which is why the desktop case of the cancel test releases "deleteBack".
        events.setBackKeyName(identity.platformName == "Android" ? "back" : "deleteBack");
        SceneCommon::init({.events = events, .timers = run->harness.runtime().timers()});
        run->init();
        hero = run->firer(HERO_X, HERO_Y);
        run->step(2);
        level = components::AbsoluteLayout::create();
        // Taken last, so that whatever the setup itself registered belongs to the baseline and
        // only what aiming adds can make a difference.
        before = counts();
    }
    // Does nothing when no game is running, so it may be called twice or before the first
    // startUp(). The launcher, the back handlers and the touch dispatcher are dealt with while the
    // runtime still exists; `run` goes last because the others lean on it.
    void end() {
        if (!run) return;
        Projectiles::destroy();
        SceneCommon::clearAllBackHandlers();
        components::services::setTouchDispatcher(nullptr);
        level.reset();
        input.reset();
        run.reset();
    }

    // The level's part: the World paused while aiming, resumed at the end.
    void aim(const char* item = "ham_grenade") {
        // Paused by the caller, not by the launcher, and resumed only in the callback. An aiming
        // mode that ends without its callback therefore leaves the World paused.
        World::pause();
        Projectiles::prepareItemForLaunch({.firingEntity = hero,
                                           .item = equipment::createEntry(item),
                                           .levelLayout = level,
                                           .callback = [this](bool launched) {
                                               // One entry for each call, so {true} says both that
                                               // the item was thrown and that the mode ended
                                               // exactly once.
                                               ends.push_back(launched);
                                               World::resume();
                                           }});
        // Kept because mode() cannot be asked once aiming is over, while the cancel test taps the
        // same place a second time.
        cancelButton = mode().cancelButton;
        after(FRAME_MS);  // the back key is heard from the next timer pass
    }

    // Time passes only here and in the harness's own steps. The clock moves first, then a single
    // step handles what has become due; after(0) gives the runtime a pass without any time going
    // by.
    void after(double ms) {
        run->harness.clock().advance(ms);
        run->harness.runtime().step();
    }
    void tap(double x, double y) {
        run->harness.tap(x, y);
        after(0);
    }
    // Where the button is, or was.
    void tapOn(const controls::ButtonPtr& button) { tap(button->getX(), button->getY()); }
    // Valid only while an aiming mode is open, as it dereferences the launcher's pointer. Tests
    // copy out the parts they need before they end the mode.
    const Projectiles::AimingMode& mode() { return *Projectiles::aimingMode(); }
    Counts counts() {
        return {GameController::listenerCount(), SceneCommon::liveBackHandlerCount(), run->harness.runtime().timers().activeCount()};
    }
    // The thrown items.
    std::vector<Entity*> thrown() {
        // Looks the items up by category, so it finds a projectile of any name. The plain pointers
        // are meant for immediate checks, not for keeping across a startUp().
        std::vector<Entity*> items;
        for (const EntityHandle& h : World::getEntitiesByCategory({"projectile"})) items.push_back(run->entity(h));
        return items;
    }
    // The World's resumption takes a frame.
    void expectEnded(const std::vector<bool>& wanted) {
        // The callback and the closed mode are checked at once, the counts only a frame later.
        // Needs the state left by aim(), as mode() is no longer available here.
        EXPECT_EQ(ends, wanted);
        EXPECT_FALSE(Projectiles::aimingMode());
        after(FRAME_MS);
        EXPECT_EQ(counts(), before) << "controller listeners, back handlers and timers back where they were";
    }

    std::unique_ptr<PropsRun> run;
    std::unique_ptr<platform::RuntimeInput> input;
    EntityHandle hero;
    std::shared_ptr<components::AbsoluteLayout> level;
    std::vector<bool> ends;
    controls::ButtonPtr cancelButton;  // of the last aiming mode, kept past its end
    Counts before{};
};

TEST_F(Aiming, LaysItsMarksBeneathEverythingOnTheMapBelowTheHero) {
    startUp();
    aim();
    // A reference into the open mode; it stays good because this test never ends the aiming
    // itself.
    const Projectiles::AimingMode& m = mode();
    // Drawn first to last: the range's shadow, the blast circle, the ring, then the layer's own.
    const platform::Group* layer = m.rangeComposite->display.primaryObject->parent();
    ASSERT_TRUE(layer);
    // At least three, not exactly three: the marks must be the first children, and whatever the
    // layer holds itself comes after them.
    ASSERT_GE(layer->children().size(), 3u);
    EXPECT_EQ(layer->children()[0], m.rangeShadowComposite->display.primaryObject);
    EXPECT_EQ(layer->children()[1], m.effectComposite->display.primaryObject);
    EXPECT_EQ(layer->children()[2], m.rangeComposite->display.primaryObject);
    for (const auto& group : {m.rangeComposite, m.effectComposite, m.rangeShadowComposite}) {
        EXPECT_NEAR(group->getX(), HERO_X, 1e-4);
        EXPECT_NEAR(group->getY(), AIM_Y, 1e-4);
        // The marks are squashed to nine tenths of their height, so a circle lies on the map as an
        // ellipse.
        EXPECT_DOUBLE_EQ(group->getYScale(), 0.9);
    }
    auto ring = std::dynamic_pointer_cast<components::Circle>(m.rangeComposite->children().at(0).component);
    ASSERT_TRUE(ring);
    // A width, so twice the radius: 2 * 0.9 * 400 = 720. The shadow checked below is 1.95 * 400 =
    // 780 wide and stands out 30 on either side of the ring.
    EXPECT_DOUBLE_EQ(ring->getWidth(), 2 * 0.9 * 400);
    auto crosshair = std::dynamic_pointer_cast<components::Image>(m.effectComposite->children().back().component);
    ASSERT_TRUE(crosshair);
    EXPECT_DOUBLE_EQ(crosshair->getWidth(), 75);
    EXPECT_DOUBLE_EQ(crosshair->getAlpha(), 0.75);
    EXPECT_DOUBLE_EQ(m.rangeShadowComposite->children().at(0).component->getWidth(), 1.95 * 400);
    EXPECT_DOUBLE_EQ(m.okButton->getX(), 120);
    EXPECT_DOUBLE_EQ(m.cancelButton->getX(), 360);
    EXPECT_DOUBLE_EQ(m.okButton->getBottom(), utils::Screen::bottom() - 10);
}

TEST_F(Aiming, OkAtOnceThrowsTheItemBelowTheHeroAndEndsTheMode) {
    startUp();
    aim();
    // A copy of the shared pointer outlives the mode, so the ring can still be asked whether it is
    // valid after Ok has closed everything.
    const auto ring = mode().rangeComposite;
    tapOn(mode().okButton);
    expectEnded({true});
    EXPECT_FALSE(ring->isValid()) << "its marks are gone";
    const std::vector<Entity*> items = thrown();
    // Stops the test here if nothing was thrown, since the lines below index the first item.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->name, "launchable-01");
    EXPECT_NEAR(items[0]->x, HERO_X, 1e-4);
    // The aim point was never moved, so the item lands at its starting place, 120 + 64 = 184.
    EXPECT_NEAR(items[0]->y, AIM_Y, 1e-4);
    EXPECT_EQ(items[0]->firingEntity, hero);
    EXPECT_DOUBLE_EQ(engine::numberIn(items[0]->params, "effectRadius").value(), 150);
    // The callback resumed the World, and expectEnded() let the frame pass that the resumption
    // needs.
    EXPECT_FALSE(World::isPaused());
}

TEST_F(Aiming, CancelTheBackKeyAndTheControllersBEndItWithoutAThrow) {
    const struct {
        // Each way of cancelling gets its own identity: the key and the button on the desktop, B
        // on Android with a controller plugged in.
        const char* what;
        utils::Platform::Identity identity;
        bool controller;
        std::function<void(Aiming&)> cancel;
    } cases[] = {
        {"Cancel", controls_test::DESKTOP, false, [](Aiming& t) { t.tapOn(t.cancelButton); }},
        {"the back key", controls_test::DESKTOP, false, [](Aiming& t) { t.release("deleteBack"); }},
        {"the B button", controls_test::ANDROID, true, [](Aiming& t) { t.release("buttonB"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startUp(c.identity, c.controller);
        aim("pineapple_grenade");
        c.cancel(*this);
        expectEnded({false});
        EXPECT_TRUE(thrown().empty());
        // Pressed again, nothing ends twice.
        c.cancel(*this);
        // The second press finds no open mode. A handler or button still listening would add
        // another false to the list.
        EXPECT_EQ(ends, std::vector<bool>{false});
    }
}

TEST_F(Aiming, TheStickWalksTheAimPointInStepsUntilTheNextWouldCrossItsBound) {
    startUp(controls_test::ANDROID, true);
    aim();
    EXPECT_EQ(mode().focusManager->focusIndex(), std::optional<std::size_t>(1)) << "Ok has the focus first";
    axis("Joystick 1", 1, 0.9);  // due east
    std::vector<double> xs;
    // Thirty frames are seven more than the 23 steps that fit, so the end of `xs` shows the point
    // standing still at its bound.
    for (int frame = 0; frame < 30; ++frame) {
        after(FRAME_MS);
        xs.push_back(mode().targetX);
    }
    // 23 steps of 15 reach 345; the 24th would reach 360, beyond the square root of 0.8 times 400.
    const double x0 = xs[0] - 15;
    EXPECT_NEAR(x0, HERO_X, 1e-4);
    // 300 + 345 = 645. The bound is about 357.8 from the centre, so 345 is allowed and 360 is not;
    // the point stops short and is not moved onto the bound.
    EXPECT_NEAR(xs.back(), x0 + 23 * 15, 1e-9);
    // Index 21 holds the position after the 22nd frame, 300 + 330 = 630, so no frame was skipped
    // and none moved the point twice.
    EXPECT_NEAR(xs[21], x0 + 22 * 15, 1e-9) << "a step a frame";
    EXPECT_NEAR(mode().targetY, AIM_Y, 1e-4);
    EXPECT_DOUBLE_EQ(mode().effectComposite->getX(), mode().targetX);
    axis("Joystick 1", 1, 0);
    // No frame has passed since the stick was centred: the movement stops with the axis event
    // itself.
    EXPECT_FALSE(mode().isMoving);
    axis("Joystick 1", 2, 0.9);  // due south
    // Two frames south are two steps, 30 in all. The point is then about 346 from the centre,
    // still inside the bound, so neither step is refused.
    after(FRAME_MS);
    after(FRAME_MS);
    axis("Joystick 1", 2, 0);
    // A frame with the stick at rest; it must add nothing to the 30.
    after(FRAME_MS);
    // Read before Ok is pressed, because the mode is gone by the time the thrown item is compared
    // with it.
    const double y = mode().targetY;
    EXPECT_NEAR(y, AIM_Y + 30, 1e-4);
    release("buttonA");  // the focused Ok
    expectEnded({true});
    ASSERT_EQ(thrown().size(), 1u);
    EXPECT_NEAR(thrown()[0]->x, x0 + 345, 1e-4);
    EXPECT_NEAR(thrown()[0]->y, y, 1e-4);
}

TEST_F(Aiming, AFingerOnTheRangeRingPutsTheAimPointThere) {
    startUp();
    aim();
    // 120 right of the ring's centre and 66 below it, well inside the ring. Map and screen units
    // are the same here, so the aim point has to equal the touch.
    tap(420, 250);
    EXPECT_NEAR(mode().targetX, 420, 1e-3);
    EXPECT_NEAR(mode().targetY, 250, 1e-3);
    EXPECT_DOUBLE_EQ(mode().effectComposite->getX(), mode().targetX);
    // Ok is 180 left of the centre, within the ring's half width of 360. The item still landing at
    // (420, 250) shows that the tap on the button did not move the aim point.
    tapOn(mode().okButton);
    ASSERT_EQ(thrown().size(), 1u);
    EXPECT_NEAR(thrown()[0]->x, 420, 1e-3);
    EXPECT_NEAR(thrown()[0]->y, 250, 1e-3);
}

TEST_F(Aiming, ALevelThatEndsWhileAimingEndsItWithoutTheCallback) {
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"the launcher is destroyed", [] { Projectiles::destroy(); }},
        {"the World ends", [] { World::destroy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startUp(controls_test::ANDROID, true);
        aim();
        axis("Joystick 1", 1, 0.9);  // its stick timer runs
        after(FRAME_MS);
        // The button and the timer handle are taken out beforehand; after the end there is no mode
        // to read them from.
        const auto ok = mode().okButton;
        const platform::TimerHandle stick = mode().movementTimer;
        // Makes sure the stick's timer really runs, otherwise its being inactive afterwards would
        // prove nothing.
        ASSERT_TRUE(run->harness.runtime().timers().isActive(stick));
        c.end();
        EXPECT_FALSE(run->harness.runtime().timers().isActive(stick));
        EXPECT_FALSE(Projectiles::aimingMode());
        // Empty, where a Cancel would have left {false}: the callback is not told of this kind of
        // end.
        EXPECT_TRUE(ends.empty());
        EXPECT_FALSE(ok->isValid());
        // The listeners and back handlers are compared by number, the stick's timer by its own
        // handle above; the total of the timers is not compared.
        EXPECT_EQ(GameController::listenerCount(), before.controllerListeners);
        EXPECT_EQ(SceneCommon::liveBackHandlerCount(), before.backHandlers);
        // A B handler that survived the level would call back now and fill `ends`.
        release("buttonB");
        after(FRAME_MS);
        EXPECT_TRUE(ends.empty());
    }
}

}  // namespace
