// Grabbing with real headless physics: which boxes the cone lists and counts and when the HUD is
// told, which candidate `grab` takes and where it holds it, dragging, dropping, and boxes that
// leave the world while listed or held.
#include "scripts/engine/grabber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/scripts/engine/hero_test_support.h"
#include "platform/display/display_object.h"
#include "scripts/controls/input.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace herotest;
namespace World = engine::World;

double distanceBetween(platform::Point a, platform::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A hero (at (1000, 500) facing east unless told otherwise), and a count of the
// "updateGrabbable" events he causes.
struct Scene {
    // The order matters: the world must be running before the hero can be added, and the hero's
    // handle must be set before the listener compares against it. The callback holds a pointer to
    // this Scene, so a Scene must stay where it was made and not be copied or moved.
    explicit Scene(utils::Value heroValues = utils::Value::object(), double x = 1000, double y = 500) {
        run.init();
        hero = run.add("hero", x, y, std::move(heroValues));
        listener = utils::EventBus::shared().registerListener("updateGrabbable", [this](const utils::EventArgs& args) {
            ++announced;
            // The event carries the handle of the hero whose count changed as its first argument.
            EXPECT_EQ(args.get<engine::EntityHandle>(0), hero);
        });
    }
    engine::Grabber& grabber() { return run.grabber(hero); }
    engine::EntityHandle box(double x, double y, utils::Value values = utils::Value::object()) { return run.add("box", x, y, std::move(values)); }
    // Takes the box out of the world without telling the grabber directly. The handle must still
    // lead to an entity, because the result is dereferenced.
    void remove(const engine::EntityHandle& handle) { World::unregisterEntity(*run.entity(handle)); }
    // Listed means that grab may take the box. This is narrower than grabbableCount(), which also
    // includes a box that was dropped and still touches the cone.
    bool listed(const engine::EntityHandle& handle) { return grabber().grabbable().contains(handle.worldIndex); }

    // Members are destroyed in reverse order, so the listener goes first, before the counter and
    // handle its callback uses and before the world in `run`.
    HeroRun run;
    engine::EntityHandle hero;
    int announced = 0;
    platform::Subscription listener;
};

TEST(Grabbing, TheConeListsCountsAndAnnouncesWhatItTouchesInSight) {
    // A box touching the cone 60 ahead of the hero, unless a row moves it; 6 frames are 2 ticks.
    const struct {
        // A row continues from a box that is already listed and announced once. `announced` is the
        // total since the start, so 1 means that the row caused no further event and 2 that it
        // caused one.
        const char* what;
        std::function<void(Scene&, const engine::EntityHandle&)> then;
        int announced, count;
        bool listed;
    } cases[] = {
        {"seen at the next tick, announced once, nothing more while nothing changes",
         [](Scene& s, const engine::EntityHandle&) { s.run.step(30); }, 1, 1, true},
        {"a listed box removed from the world is unlisted and uncounted",
         [](Scene& s, const engine::EntityHandle& box) {
             // The grabber finds out at a tick, so frames must pass before the count is checked.
             s.remove(box);
             s.run.step(6);
         },
         2, 0, false},
        {"a box leaving the cone is uncounted",
         [](Scene& s, const engine::EntityHandle& box) {
             // This puts the box 300 south of the hero, outside a cone that points east.
             s.run.place(box, 1000, 800);
             s.run.step(6);
         },
         2, 0, false},
        {"a dropped box stays counted while it touches the cone",
         [](Scene& s, const engine::EntityHandle&) {
             // grab works as a toggle: the first call takes the box and the second drops it. The
             // drop removes the box from the list but not from the count, so nothing is announced.
             s.grabber().grab();
             s.grabber().grab();
             s.run.step(6);
         },
         1, 1, false},
        {"a dropped box is uncounted when its contact ends",
         [](Scene& s, const engine::EntityHandle& box) {
             // After the drop the count is still 1. It falls to 0, with the second event, only
             // when the box is moved away.
             s.grabber().grab();
             s.grabber().grab();
             s.run.place(box, 1000, 800);
             s.run.step(6);
         },
         2, 0, false},
        {"a dropped box that leaves the world while touching is uncounted",
         [](Scene& s, const engine::EntityHandle& box) {
             // Here no move ends the contact; the box vanishes while touching, and it must not be
             // left in the count.
             s.grabber().grab();
             s.grabber().grab();
             s.remove(box);
             s.run.step(6);
         },
         2, 0, false},
        {"a held box that leaves the world is dropped and uncounted",
         [](Scene& s, const engine::EntityHandle& box) {
             // Held when removed: the hero has to let go as well as lower the count, which the
             // closing check on held() confirms.
             s.grabber().grab();
             s.remove(box);
             s.run.step(6);
         },
         2, 0, false},
        {"a dropped box touching the cone again is listed again",
         [](Scene& s, const engine::EntityHandle& box) {
             // A dropped box is listed again only after its contact has ended and a new one
             // begins, hence the trip away and back. The events are seen, gone and seen again,
             // which makes 3.
             s.grabber().grab();
             s.grabber().grab();
             s.run.place(box, 1000, 800);
             s.run.step(6);
             s.run.place(box, 1072, 500);
             s.run.step(6);
         },
         3, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so counts and dropped boxes do not carry over to the next.
        Scene s;
        const auto box = s.box(1072, 500);
        s.run.step(6);
        // These two stop the row early if the common starting state was not reached, since the
        // expected totals build on it.
        ASSERT_TRUE(s.listed(box));
        ASSERT_EQ(s.announced, 1);
        c.then(s, box);
        EXPECT_EQ(s.announced, c.announced);
        EXPECT_EQ(s.grabber().grabbableCount(), c.count);
        EXPECT_EQ(s.listed(box), c.listed);
        EXPECT_FALSE(s.grabber().held());
    }
}

TEST(Grabbing, WhatTheHeroCannotSeeOrWhatCannotBeGrabbedIsNeverListed) {
    // Just west of the wall, facing east, a box beyond the wall touches the cone unseen; a walker
    // in the cone is seen but cannot be grabbed.
    const struct {
        // `seen` tells the two reasons apart: the box is out of sight, while the walker is in
        // sight but of a kind that cannot be grabbed.
        const char* what;
        double heroX, heroY;
        const char* kind;
        double x, y;
        bool seen;
    } cases[] = {{"a box behind a wall", 1268, 300, "box", 1356, 300, false}, {"a walker", 1000, 500, "walker", 1060, 500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(utils::Value::object(), c.heroX, c.heroY);
        const auto other = s.run.add(c.kind, c.x, c.y);
        s.run.step(6);
        Entity& hero = *s.run.entity(s.hero);
        // Proves that the cone really touches the other entity. Without this, a count of 0 could
        // simply mean that it was placed out of reach.
        EXPECT_EQ(hero.getCurrentCollisions("cone", {.worldIndex = other.worldIndex, .name = "grab"}).size(), 1u);
        EXPECT_EQ(hero.canSee(*s.run.entity(other)), c.seen);
        EXPECT_EQ(s.grabber().grabbableCount(), 0);
        // With an empty list grab does nothing: nothing is held and no event is sent.
        s.grabber().grab();
        EXPECT_FALSE(s.grabber().held());
        EXPECT_EQ(s.announced, 0);
    }
}

// In the first two rows the centres lie 50 and about 86 away, and the order of adding is swapped
// to show that it does not decide. In the third the bar's nearest corner, (1055, 510), is about 56
// away, nearer than the other box, but a ray aimed at its centre (1060, 620) would first meet it
// about 123 away, beyond its reach, so the other box is taken.
TEST(Grabbing, TheCandidateWhoseContactLayNearestAndThatTheRayHitsIsGrabbed) {
    // Boxes east of the hero at (1000, 500). The camera moving the map (its layout shifted in
    // content) must not change the choice: contacts are reported in content coordinates, with the
    // camera where it was when they began.
    const struct {
        const char* what;
        utils::Value first, second;  // x, y and the box's values
        int grabbed;                 // 0 or 1
    } cases[] = {
        {"the nearer of two", {1050, 500, utils::Value::object()}, {1085, 510, utils::Value::object()}, 0},
        {"the nearer of two, listed second", {1085, 510, utils::Value::object()}, {1050, 500, utils::Value::object()}, 1},
        // A bar reaching into the cone from the south-east: the ray toward its centre falls short.
        {"a nearer one that the ray does not reach is passed over",
         {1060, 620, {{"halfWidth", 5}, {"halfHeight", 110}}},
         {1080, 500, utils::Value::object()},
         1},
    };
    // Shifted before the contacts begin, or after they began and before the hero's tick looks at
    // them.
    for (const bool beforeContacts : {true, false}) {
        // The zero shift is the plain case to compare with. The same rows and expected choices are
        // used for the other shifts.
        for (const platform::Point shift : {platform::Point{0, 0}, {-300, -150}, {100, 0}}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.what) + ", map moved by " + std::to_string(shift.x) + ", " + std::to_string(shift.y) +
                             (beforeContacts ? " before" : " after") + " the contacts began");
                Scene s;
                // Adds the shift to the current position, so it must be called once per scene; the
                // two calls below exclude each other.
                auto moveMap = [&] {
                    platform::DisplayObject& map = *s.run.tileMap->getMapLayout()->getPhysicsBody();
                    map.setPosition(map.x() + shift.x, map.y() + shift.y);
                };
                s.run.step(3);
                Entity& hero = *s.run.entity(s.hero);
                if (beforeContacts) moveMap();
                // With the hero's ticks stopped, physics can begin the contacts while he does not
                // yet process them. That opens the gap in which the map is moved in the "after"
                // case.
                World::stopTicks(hero);
                // A braced list is evaluated from left to right, so the first box is also the
                // first added to the world.
                const engine::EntityHandle boxes[] = {s.box(c.first[0].get<double>(), c.first[1].get<double>(), c.first[2]),
                                                       s.box(c.second[0].get<double>(), c.second[1].get<double>(), c.second[2])};
                s.run.step(3);
                if (!beforeContacts) moveMap();
                World::startTicks(hero);
                s.run.step(3);
                // Both boxes must be candidates, otherwise grab would have no choice to make.
                ASSERT_EQ(s.grabber().grabbableCount(), 2);
                s.grabber().grab();
                ASSERT_TRUE(s.grabber().held());
                EXPECT_EQ(s.grabber().held()->entity, boxes[c.grabbed]);
                EXPECT_EQ(s.grabber().held()->worldIndex, boxes[c.grabbed].worldIndex);
            }
        }
    }
}

// The hold distance is measured to the point the ray hit, not to the centre, so the centre ends at
// hold distance plus radius. With a near edge at 60 the box moves from 72 to 47; with one at 30 it
// moves from 42 to 47. Both leave the edge 35 away. With a hold distance of 50 and a radius of 20
// the centre ends at 70.
TEST(Grabbing, AGrabbedBoxIsHeldWhereTheRayHitItTheHoldDistanceAway) {
    // The box lies due east of the hero at (1000, 500): its near edge `edge` away.
    const struct {
        const char* what;
        utils::Value heroValues, boxValues;
        double edge, radius, centreAfter;
    } cases[] = {
        {"hit at 60: pulled in by 25", utils::Value::object(), utils::Value::object(), 60, 12, 47},
        {"hit at 30: pushed out by 5", utils::Value::object(), utils::Value::object(), 30, 12, 47},
        {"by its hit box, not the sensing ring round it", utils::Value::object(), {{"ring", 30}}, 60, 12, 47},
        {"a longer cone and a hold distance of the hero's own", {{"grabbableDistance", 150}, {"grabbableHoldDistance", 50}},
         utils::Value::object(), 130, 20, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.heroValues);
        utils::Value values = c.boxValues;
        values["radius"] = c.radius;
        // Centre = hero + edge + radius, for instance 1000 + 60 + 12 = 1072.
        const auto box = s.box(1000 + c.edge + c.radius, 500, values);
        s.run.step(6);
        s.grabber().grab();
        ASSERT_TRUE(s.grabber().held());
        const engine::GrabHold& held = *s.grabber().held();
        // The hit is stored as a fraction of the ray's length, so it is multiplied by the cone's
        // distance to get back to units.
        EXPECT_NEAR(held.fraction * s.grabber().grabbableDistance, c.edge, 0.01);
        // (dx, dy) is the direction from the hero to the hit with length 1; due east is (1, 0).
        EXPECT_NEAR(held.dx, 1, 1e-6);
        EXPECT_NEAR(held.dy, 0, 1e-6);
        // No frame has run since grab, so the box is put in its place at once and not drawn there
        // by the joint.
        EXPECT_NEAR(s.run.position(box).x, 1000 + c.centreAfter, 0.01);
        EXPECT_TRUE(held.joint.valid());
        EXPECT_EQ(held.group2, s.run.body(box));
        s.run.step(9);
        // Several frames later the joint must still keep the distance. The tolerance is wider
        // because physics now moves the bodies.
        EXPECT_NEAR(distanceBetween(s.run.position(box), s.run.position(s.hero)), c.centreAfter, 0.5);
    }
}

TEST(Grabbing, TheHeroDragsWhatHeHoldsPassesThroughItAndDropsIt) {
    // Held 4 from the grabber's centre, the box overlaps the hero's hit box.
    Scene s(utils::Value{{"grabbableHoldDistance", 4}});
    // The box starts well clear of the hero, and it is grab that brings it into the overlap.
    const auto box = s.box(1060, 500);
    s.run.step(6);
    int enabledContacts = 0, disabledContacts = 0;
    // Heard after the grabber's own listener, which was added first.
    s.grabber().grab();
    ASSERT_TRUE(s.grabber().held());
    EXPECT_TRUE(InputControl::isAimWithoutFire());
    // Counts the contacts between hero and box that physics is about to resolve, by whether they
    // are still enabled. Contacts with other bodies are ignored. The counters are captured by
    // reference, and the probe, declared after them, is destroyed first.
    platform::Subscription probe = s.run.body(s.hero).onPreCollision([&](platform::PreCollisionEvent& event) {
        if (event.other != s.run.body(box)) return;
        ++(event.isContactEnabled() ? enabledContacts : disabledContacts);
    });

    // Dragged east: the box keeps its place beside the hero.
    for (int frame = 0; frame < 30; ++frame) {
        // Set again before each frame, so the hero keeps his speed whatever happened to it during
        // the last one.
        s.run.body(s.hero).setLinearVelocity(300, 0);
        s.run.step();
    }
    EXPECT_GT(s.run.position(s.hero).x, 1200);
    // 4 to the near edge plus the box's radius of 12 makes 16.
    EXPECT_NEAR(s.run.position(box).x - s.run.position(s.hero).x, 16, 1);
    EXPECT_NEAR(s.run.position(box).y, s.run.position(s.hero).y, 1);
    // At least one contact must have been seen; otherwise the zero on the next line would prove
    // nothing.
    EXPECT_GT(disabledContacts, 0);
    EXPECT_EQ(enabledContacts, 0);
    EXPECT_EQ(s.grabber().grabbableCount(), 1);  // the cone still touches what it holds
    EXPECT_EQ(s.announced, 1);

    // Dropped: the joint goes, aiming fires again and the two push apart.
    const platform::PivotJoint joint = s.grabber().held()->joint;
    // The joint's handle was copied before this call, because held() is empty afterwards and could
    // no longer be asked whether the joint is gone.
    s.grabber().grab();
    EXPECT_FALSE(s.grabber().held());
    EXPECT_FALSE(joint.valid());
    EXPECT_FALSE(InputControl::isAimWithoutFire());
    s.run.step(15);
    // Contacts are enabled again after the drop, so the overlapping pair is pushed from 16 to more
    // than 20 apart.
    EXPECT_GT(enabledContacts, 0);
    EXPECT_GT(distanceBetween(s.run.position(box), s.run.position(s.hero)), 20);

    // Still counted while it touches the cone, but not taken by the next grab.
    EXPECT_EQ(s.grabber().grabbableCount(), 1);
    // The count is 1 but the list is empty, so this call finds no candidate and the hero stays
    // free.
    s.grabber().grab();
    EXPECT_FALSE(s.grabber().held());
}

// Facing 90 looks down the screen and 270 looks up, since y grows downwards. The box therefore
// lies at y 560 in the first case and 440 in the second.
TEST(Grabbing, WhatIsHeldIsDrawnInFrontOfTheHeroWhenLowerOnTheScreen) {
    for (const double facing : {90.0, 270.0}) {
        SCOPED_TRACE(facing);
        Scene s(utils::Value{{"facing", facing}});
        const double sign = facing == 90 ? 1 : -1;
        const auto box = s.box(1000, 500 + sign * 60);
        s.run.step(6);
        s.grabber().grab();
        ASSERT_TRUE(s.grabber().held());
        const platform::DisplayObjectPtr boxObject = s.run.body(box).object();
        const platform::DisplayObjectPtr heroObject = s.run.body(s.hero).object();
        const platform::Group* layer = heroObject->parent();
        // Positions in the drawing order can only be compared inside the same group.
        ASSERT_EQ(boxObject->parent(), layer);
        // The index among the group's children. Later children are drawn over earlier ones, so the
        // larger index is in front.
        auto place = [&](const platform::DisplayObjectPtr& object) {
            const auto& children = layer->children();
            return std::find(children.begin(), children.end(), object) - children.begin();
        };
        // Odd ticks only: the map sorts its sprites on even ones.
        s.run.step(3);
        // Three frames make one tick, so one more step turns an even tick into an odd one.
        if (World::getCurrentTick() % 2 == 0) s.run.step(3);
        // Comparing the two truth values checks both directions: in front when facing down, and
        // not in front when facing up.
        EXPECT_EQ(place(boxObject) > place(heroObject), facing == 90);
    }
}

TEST(Grabbing, AHeldBoxLeavingTheWorldReleasesTheHeroAndLeavingTheLevelLetsHimFireAgain) {
    Scene s;
    const auto box = s.box(1072, 500);
    s.run.step(6);
    s.grabber().grab();
    // A copy of the joint's handle, kept because the hold it comes from is gone once the box is
    // released.
    const platform::PivotJoint joint = s.grabber().held()->joint;
    s.remove(box);
    // One tick is enough for the grabber to notice the loss, remove the joint and let aiming fire
    // again.
    s.run.step(3);
    EXPECT_FALSE(s.grabber().held());
    EXPECT_FALSE(joint.valid());
    EXPECT_FALSE(InputControl::isAimWithoutFire());

    // A second box in the same place shows that the hero can grab again after losing the first.
    s.box(1072, 500);
    s.run.step(6);
    s.grabber().grab();
    ASSERT_TRUE(s.grabber().held());
    EXPECT_TRUE(InputControl::isAimWithoutFire());
    // The aiming flag is static and not part of the world, so it would outlast the level if
    // destroying the world while something is held did not reset it.
    World::destroy();
    EXPECT_FALSE(InputControl::isAimWithoutFire());
}

TEST(Grabbing, TheGrabberNeedsItsRotatableAndNumbersForItsDistances) {
    HeroRun run;
    run.init();
    // Makes an entity directly, without adding it to the world, so that addTo can be called by
    // hand on whatever rotatables the test gives it.
    auto entity = [](utils::Value values) {
        values["name"] = "walker";
        EntityParams p;
        p.values = std::move(values);
        return std::make_unique<worldtest::Walker>(std::move(p));
    };
    try {
        // The entity has no rotatables, and without a grabbableRotatable value the name looked for
        // is "grabber", as the message shows.
        engine::Grabber::addTo(*entity(utils::Value::object()));
        FAIL() << "no rotatable";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Entity doesn't have rotatable [grabber]");
    }
    auto arm = entity({{"grabbableRotatable", "arm"}, {"grabbableDistance", 80}});
    // Looks like a statement without effect, but operator[] creates the missing "arm" entry, which
    // addTo requires.
    arm->bodies.rotatables["arm"];
    // The grabber belongs to the entity, which hands out the same object through grabber(), so the
    // reference is good only while `arm` lives.
    engine::Grabber& grabber = engine::Grabber::addTo(*arm);
    EXPECT_EQ(arm->grabber(), &grabber);
    const auto& cones = arm->bodies.rotatables["arm"].physicsBodies;
    // The rotatable started empty, so both bodies were added by addTo.
    ASSERT_EQ(cones.size(), 2u);
    EXPECT_EQ(cones[0].name, std::optional<std::string>("bloop"));
    EXPECT_EQ(cones[1].name, std::optional<std::string>("grab"));
    // The first point of the cone lies at the grabbable distance, 80, straight up before any
    // rotation. std::get throws if the shape is not a polygon.
    EXPECT_EQ(std::get<platform::PolygonShape>(cones[1].shape).points[0].y, -80);
    // Sensors report contacts without pushing, so the cone does not shove what it touches.
    EXPECT_TRUE(cones[0].isSensor && cones[1].isSensor);

    auto wrong = entity({{"grabbableHoldDistance", "near"}});
    // The default rotatable must exist here, or the call would stop at the missing rotatable and
    // never get to the distance.
    wrong->bodies.rotatables["grabber"];
    try {
        engine::Grabber::addTo(*wrong);
        FAIL() << "a text for a distance";
    } catch (const std::invalid_argument& error) {
        // The message names both the parameter and the value that was refused, so a wrong entry in
        // the map data can be found from it.
        EXPECT_STREQ(error.what(), "The entity parameter [grabbableHoldDistance] cannot be near.");
    }
}

}  // namespace
