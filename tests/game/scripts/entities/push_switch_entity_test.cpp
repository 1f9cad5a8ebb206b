/*
 * Pushes, releases and resets a push switch in a stepped world and checks the lever's angle, the
 * events it sends and the look of its base. Most tests share one fixture: a body shoves the lever
 * round to its limit, after which the test pushes it back, calls reset() or removes the switch.
 * Listeners on each gate name count the trigger and reset events, so a repeated or missing event
 * shows up. The last two tests build the entity straight from its parameters, with no frames run,
 * and check how names and joint limits are derived.
 */
#include "scripts/entities/push_switch_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "scripts/engine/world.h"

namespace {

using entities::PushSwitchEntity;
using machinetest::Heard;
using machinetest::MachineRun;
using machinetest::Prop;
using utils::Value;
namespace World = engine::World;

// A switch at (400, 300) whose lever starts west (180) and must be pushed round to south (90).
class PushSwitch : public testing::Test {
protected:
    PushSwitch()
        : lever(run.add<PushSwitchEntity>("push-switch", 400, 300,
                                          {{"mapProperties", {{"event", "gate1,gate2"}, {"targetAngle", 90}}}})) {}

    // A walker that shoves the paddle from the north until the lever rests at its limit.
    void pushRound() {
        // The shover walks down the west side of the pivot at (400, 300), from x 350 to x 380, so
        // it meets the lever at 180 degrees and carries it down towards 90.
        auto& shover = run.add<Prop>("prop", 350, 220, {{"mobile", true}, {"velocity", 2}});
        shover.movement()->startMovingToPosition(380, 420, {.moveDirectly = true});
        // The wait is capped at 150 frames and checks nothing itself, so a test that relies on the
        // push has to check the outcome.
        run.stepUntil([&] { return lever.isTriggered(); }, 150);
        run.step(30);  // it comes to rest
        // The shover has to be gone before a test moves the lever again, or its body would still
        // stand in the way. The steps after it give the World a tick in which to drop it.
        World::unregisterEntity(shover);
        run.step(3);
    }

    // Members are built in this order and destroyed in reverse: run must exist before lever, which
    // refers to an entity run added, and the listeners go before the run they listen in.
    MachineRun run;
    PushSwitchEntity& lever;
    Heard triggered1{"switch.gate1.triggered"}, triggered2{"switch.gate2.triggered"};
    Heard reset1{"switch.gate1.reset"}, reset2{"switch.gate2.reset"};
};

TEST_F(PushSwitch, ALeverPushedToItsLimitTwoDegreesShortTriggersOnceUnderEachName) {
    run.step(30);
    EXPECT_EQ(triggered1.count(), 0) << "a lever left alone stays where it starts";
    pushRound();
    // The target is 90, so the limit lies at 92, and the tolerance accepts 89.5 to 94.5.
    EXPECT_NEAR(lever.leverAngle(), 92, 2.5) << "the joint stops the lever 2 degrees short of the target";
    EXPECT_TRUE(lever.isTriggered());
    // Comparing the whole list checks two things at once: a single event was sent, and it named
    // this switch.
    EXPECT_EQ(triggered1.about, std::vector<int>{lever.worldIndex});
    EXPECT_EQ(triggered2.about, std::vector<int>{lever.worldIndex});
    EXPECT_EQ(reset1.count(), 0);
    EXPECT_EQ(World::getSprite(lever.worldIndex)->currentState(), std::optional<std::string>("1")) << "the base glows";
}

TEST_F(PushSwitch, ATriggeredLeverPushedBackByABodyResetsNearItsStart) {
    pushRound();
    // This body comes from the south-east and heads north-west, so it meets the lever at its limit
    // near 92 and turns it back up towards 180.
    auto& shover = run.add<Prop>("prop", 440, 390, {{"mobile", true}, {"velocity", 2}});
    shover.movement()->startMovingToPosition(300, 300, {.moveDirectly = true});
    run.stepUntil([&] { return !lever.isTriggered(); }, 300);
    EXPECT_FALSE(lever.isTriggered());
    // The start is 180 and the joint stops the lever at 178, so a threshold of 175 is within reach
    // with 3 degrees to spare.
    EXPECT_GE(lever.leverAngle(), 175) << "reset comes within 5 degrees of the start";
    EXPECT_EQ(reset1.about, std::vector<int>{lever.worldIndex});
    EXPECT_EQ(reset2.count(), 1);
    EXPECT_EQ(triggered1.count(), 1);
    // stepUntil ends as soon as the flag flips, so the sprite gets one more frame to take up the
    // new state.
    run.step();
    EXPECT_EQ(World::getSprite(lever.worldIndex)->currentState(), std::optional<std::string>("0"));
}

TEST_F(PushSwitch, ResetSwingsTheLeverBackThroughWhatStandsInItsWayAndThenLetsGo) {
    pushRound();
    // A heavy block in the lever's way back, where the paddle passes at about 145 degrees.
    auto& block = run.add<Prop>("prop", 345, 340, {{"radius", 12}, {"density", 50}});
    // The block settles first, so that any later shift in its position comes from the lever.
    run.step(3);
    const double blockX = block.x, blockY = block.y;
    lever.reset();
    // The swing carries it past its start; the joint's limit brings it back within a second.
    const int frames = run.stepUntil([&] { return !lever.isTriggered(); }, 60);
    EXPECT_LT(frames, 30);
    EXPECT_EQ(reset1.count(), 1);
    EXPECT_GE(lever.leverAngle(), 175);
    run.step(6);  // past the 100 ms
    // With the motor off the lever can be pushed again. The lookup throws if the part is missing
    // or its joint is not a pivot, which fails the test as well.
    EXPECT_FALSE(std::get<platform::PivotJoint>(*lever.bodies.rotatables.at("lever").joint).isMotorEnabled());
    EXPECT_NEAR(block.x, blockX, 0.5) << "the lever passed through the block";
    EXPECT_NEAR(block.y, blockY, 0.5);
}

TEST_F(PushSwitch, ResetOnALeverAtItsStartReportsNothing) {
    lever.reset();
    run.step(20);
    EXPECT_EQ(reset1.count(), 0);
    EXPECT_EQ(triggered1.count(), 0);
}

TEST_F(PushSwitch, TheResetTimerEndsWithTheSwitch) {
    pushRound();
    run.step();  // a frame after a World tick, so the next comes before the timer is due
    platform::Timers& timers = run.harness.runtime().timers();
    // Other timers may be running, so the test compares with this count and not with zero.
    const std::size_t before = timers.activeCount();
    lever.reset();
    EXPECT_EQ(timers.activeCount(), before + 1);
    const double resetAt = run.harness.clock().milliseconds();
    World::unregisterEntity(lever);
    // pushRound() has already had its shover dropped, so the switch is the last entity and a count
    // of zero means that it has gone.
    run.stepUntil([] { return World::entityCount() == 0; }, 3);  // dropped at the World's next tick
    ASSERT_EQ(World::entityCount(), 0u);
    // Without this check a timer that had simply run out would also bring the count back to its
    // old value.
    EXPECT_LT(run.harness.clock().milliseconds() - resetAt, PushSwitchEntity::RESET_TIME) << "dropped before its timer was due";
    EXPECT_EQ(timers.activeCount(), before);
    // These frames run past the moment the timer was due, so a callback that outlived the switch
    // would run here, inside the test.
    run.step(10);
}

// A null event gives no names, and only the comma separates: the space in "gate1, gate2" stays
// part of the second name.
TEST(PushSwitchSetUp, EventNamesAreTheMapsCommaSeparatedNamesAsWritten) {
    harness::GameHarness h;
    const struct {
        Value event;
        std::vector<std::string> names;
    } cases[] = {
        {nullptr, {}},
        {"gate", {"gate"}},
        {"gate1,gate2", {"gate1", "gate2"}},
        {"gate1, gate2", {"gate1", " gate2"}},
    };
    for (const auto& c : cases) {
        engine::EntityParams params;
        params.values = {{"mapProperties", {{"event", c.event}}}};
        EXPECT_EQ(PushSwitchEntity(std::move(params)).eventNames, c.names) << c.event;
    }
}

// Start 270 and target 200 give limits of 200 + 2 = 202 and 270 - 2 = 268. The lever's own angle
// stays at 270, just outside that range.
TEST(PushSwitchSetUp, TheLeverTurnsBetweenTwoDegreesInsideItsStartAndTarget) {
    harness::GameHarness h;
    engine::EntityParams params;
    params.values = {{"mapProperties", {{"leverAngle", 270}, {"targetAngle", 200}}}};
    const PushSwitchEntity lever(std::move(params));
    const engine::EntityRotatable& part = lever.bodies.rotatables.at("lever");
    EXPECT_EQ(part.angle, 270);
    ASSERT_TRUE(part.limits);
    EXPECT_EQ(part.limits->lower, 202);
    EXPECT_EQ(part.limits->upper, 268);
    EXPECT_EQ(lever.bodies.rotatables.at("target").angle, 200);
}

}  // namespace
