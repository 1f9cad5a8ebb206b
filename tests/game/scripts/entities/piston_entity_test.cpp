/*
 * Sets up pistons with something in front of them, fires them directly or through switch events,
 * and checks who is pushed, which way and how often. A few frames must run before a fire, because
 * the piston pushes what its sensing square has already recorded as a contact. The push then waits
 * as a force on the entity until its sprite applies it, so most tests read it from there without
 * moving anything. The rest follow the firing state, its reset and the walk grid.
 */
#include "scripts/entities/piston_entity.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "scripts/engine/world.h"
#include "scripts/utils/geometry.h"

namespace {

using entities::PistonEntity;
using machinetest::MachineRun;
using machinetest::Prop;
using utils::Value;
namespace World = engine::World;

constexpr double X = 400, Y = 300;

// The forces queued on the entity since the last look, summed.
engine::Force queued(engine::Entity& entity) {
    // Looking takes the forces off the entity, so a force is counted in one call and the sprite no
    // longer finds it.
    engine::Force sum;
    for (const engine::Force& f : entity.getOutsideForces()) {
        sum.x += f.x;
        sum.y += f.y;
    }
    return sum;
}

// A piston at (X, Y) whose handle points west, so it pushes east, and a walker in front of it.
class Piston : public testing::Test {
protected:
    Piston()
        : piston(run.add<PistonEntity>("piston", X, Y, {{"mapProperties", {{"angle", 180}}}})),
          walker(run.add<Prop>("prop", X + 64, Y, {{"mobile", true}})) {
        run.step(3);  // the walker's contact with the sensing square is recorded
    }
    // Declared first because members are built in this order, and piston and walker are made
    // through run.
    MachineRun run;
    PistonEntity& piston;
    Prop& walker;
};

TEST_F(Piston, FiringShovesWhatStandsInFrontAndHoldsItParalysedForItsStopTicks) {
    piston.fire();
    const engine::Force force = queued(walker);
    EXPECT_NEAR(force.x, PistonEntity::DEFAULT_POWER, 1e-4);
    EXPECT_NEAR(force.y, 0, 1e-4);
    EXPECT_TRUE(walker.movement()->movement.paralyzed);
    walker.applyForce(force.x, force.y);  // given back to the sprite, which applies it at its frame
    const double startX = walker.x;
    // Three frames make one World tick, so these nine are three ticks.
    run.step(3 * 3);
    EXPECT_TRUE(walker.movement()->movement.paralyzed) << "still held three ticks on";
    run.step(3 * 3);  // four World ticks, on the walker's own tick (every second one)
    EXPECT_FALSE(walker.movement()->movement.paralyzed) << "released after four ticks";
    EXPECT_GT(walker.x, startX + 20) << "the shove carried it east";
}

TEST_F(Piston, FiresOncePerFiringPeriodAndAgainAfterItsReset) {
    piston.fire();
    piston.fire();
    // A second push would bring the sum to twice the power, 100 instead of 50.
    EXPECT_NEAR(queued(walker).x, PistonEntity::DEFAULT_POWER, 1e-4) << "the second fire in the period pushes nothing";
    EXPECT_TRUE(piston.isFiring());
    walker.setOrder({});  // stand still in front
    run.stepUntil([&] { return !piston.isFiring(); }, 12);
    EXPECT_FALSE(piston.isFiring()) << "the reset comes by itself, 3 ticks on";
    run.step(3);
    // Empties the queue, so that the next look holds the new push alone.
    queued(walker);
    piston.fire();
    EXPECT_GT(queued(walker).x, 0) << "a new period pushes again";
}

TEST_F(Piston, ADisabledPistonIgnoresDownAndTriggeredButStillResets) {
    const struct {
        void (engine::Entity::*hook)();
        bool enabled, firingBefore, firingAfter;
    } cases[] = {
        {&engine::Entity::switchDown, true, false, true},       {&engine::Entity::switchTriggered, true, false, true},
        {&engine::Entity::switchDown, false, false, false},     {&engine::Entity::switchTriggered, false, false, false},
        {&engine::Entity::switchUp, false, true, false},        {&engine::Entity::switchReset, false, true, false},
        {&engine::Entity::switchUp, true, true, false},         {&engine::Entity::switchReset, true, true, false},
    };
    // No frame runs inside this loop, so the contact recorded by the fixture stays and the piston
    // cannot reset by itself between two rows.
    for (const auto& c : cases) {
        piston.setEnabled(true);
        // Ends a firing left by the row before, which would otherwise make the next fire push
        // nothing.
        piston.reset();
        if (c.firingBefore) piston.fire();
        piston.setEnabled(c.enabled);
        // Drops the shove of the preparing fire; what is queued afterwards comes from the hook.
        queued(walker);
        (piston.*c.hook)();
        EXPECT_EQ(piston.isFiring(), c.firingAfter);
        // A push belongs to the start of a firing: switchDown while enabled goes from false to
        // true and pushes, switchUp goes from true to false and does not.
        EXPECT_EQ(queued(walker).x > 0, c.firingAfter && !c.firingBefore);
    }
}

TEST_F(Piston, SetPowerScalesThePush) {
    piston.setPower(200);
    piston.fire();
    EXPECT_NEAR(queued(walker).x, 200, 1e-4);
    EXPECT_EQ(piston.getPower(), 200);
}

TEST(PistonPushes, TheDeadAndOtherPistonsAreLeftWhereTheyStand) {
    const struct {
        const char* what;
        // The lambdas spell out their return type, since a deduced one would drop the reference.
        std::function<engine::Entity&(MachineRun&)> place;
        bool pushed;
    } cases[] = {
        {"a living walker", [](MachineRun& r) -> engine::Entity& { return r.add<Prop>("prop", X + 64, Y, {{"mobile", true}, {"mortal", true}}); }, true},
        {"a thing that cannot die", [](MachineRun& r) -> engine::Entity& { return r.add<Prop>("prop", X + 64, Y); }, true},
        {"a dead walker",
         [](MachineRun& r) -> engine::Entity& {
             // The body stays after death, so the contact is still recorded and it is the piston
             // that spares the dead.
             auto& dead = r.add<Prop>("prop", X + 64, Y, {{"mortal", true}, {"disablePhysicsOnDeath", false}});
             dead.damageable()->applyDamage(1000);
             return dead;
         },
         false},
        {"another piston's handle",
         [](MachineRun& r) -> engine::Entity& { return r.add<PistonEntity>("piston", X + 160, Y, {{"mapProperties", {{"angle", 180}}}}); },
         false},
    };
    for (const auto& c : cases) {
        MachineRun run;
        auto& piston = run.add<PistonEntity>("piston", X, Y, {{"mapProperties", {{"angle", 180}}}});
        engine::Entity& other = c.place(run);
        run.step(3);
        // Without this contact the rows that expect no push would pass with nothing in reach.
        ASSERT_EQ(piston.getCurrentCollisions("sensingRadius").size(), 1u) << c.what << " stands in front";
        piston.fire();
        EXPECT_EQ(queued(other).x > 0, c.pushed) << c.what;
    }
}

TEST(PistonPushes, AwayFromTheHandleWhichTheBlocksAngleTurns) {
    const struct {
        Value angle;
        double vx, vy;
    } cases[] = {{nullptr, 0, 1}, {180, 1, 0}, {90, 0, -1}, {0, -1, 0}};
    // The push runs against the handle, along (-cos, -sin) of the angle with y growing downwards:
    // 90 gives (0, -1), north. A missing angle differs from 0: it pushes south, (0, 1), which the
    // formula gives for 270.
    for (const auto& c : cases) {
        MachineRun run;
        Value properties = Value::object();
        if (!c.angle.is_null()) properties["angle"] = c.angle;
        auto& piston = run.add<PistonEntity>("piston", X, Y, {{"mapProperties", properties}});
        auto& other = run.add<Prop>("prop", X + 64 * c.vx, Y + 64 * c.vy);
        run.step(3);
        piston.fire();
        const engine::Force force = queued(other);
        EXPECT_NEAR(force.x, 50 * c.vx, 1e-4) << c.angle;
        EXPECT_NEAR(force.y, 50 * c.vy, 1e-4) << c.angle;
    }
}

TEST(PistonGround, TheWalkGridUnderAPistonStaysBlockedAfterItHasGone) {
    MachineRun run;
    leapwise::WalkabilityMap& walk = run.tileMap->getPathfindingMap();
    const map::CollisionTile cell = run.tileMap->mapToCollisionTileCoordinates(X, Y);
    ASSERT_TRUE(walk.isWalkable(cell.x, cell.y));
    auto& piston = run.add<PistonEntity>("piston", X, Y);
    EXPECT_FALSE(walk.isWalkable(cell.x, cell.y));
    World::unregisterEntity(piston);
    run.step(6);
    // The piston must really be gone, or the blocked cell below would prove nothing.
    ASSERT_EQ(World::entityCount(), 0u);
    EXPECT_FALSE(walk.isWalkable(cell.x, cell.y));
}

TEST(PistonSwitches, AMapObjectBoundToASwitchFiresOnDownAndTriggeredAndResetsOnUpAndReset) {
    worldtest::WorldRun run(Value::array({worldtest::object("piston1", "switched.gate", 200, 200, {{"entityName", "piston"}})}));
    run.init(7, machinetest::machineKinds());
    auto* piston = run.named<PistonEntity>("piston1");
    ASSERT_NE(piston, nullptr);
    const struct {
        const char* ending;
        bool firing;
    } cases[] = {{".down", true}, {".up", false}, {".triggered", true}, {".reset", false}};
    // The rows build on one another: .up ends what .down started, so that .triggered can show a
    // fresh start. No frame runs in between, so the piston's timed reset plays no part.
    for (const auto& c : cases) {
        utils::EventBus::shared().fire(std::string("switch.gate") + c.ending, piston->handle());
        EXPECT_EQ(piston->isFiring(), c.firing) << c.ending;
    }
}

}  // namespace
