/*
 * Moves a car by props that hold push orders or by direct push calls, then compares its position,
 * its arrival state, the events heard and the forces on its neighbours with expected values.
 * Events, dropped orders and arrival are read after the world has been stepped, while a bump is
 * read straight after the push. Each test builds its own MachineRun and adds its entities to it.
 */
#include "scripts/entities/vegan_pushable_object_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "scripts/engine/world.h"

namespace {

using entities::VeganPushableObjectEntity;
using machinetest::Heard;
using machinetest::MachineRun;
using machinetest::Prop;
using utils::Value;
namespace World = engine::World;

constexpr double X = 640, Y = 400;

engine::Order pushOrder(const engine::Entity& target) {
    engine::Order order;
    order.type = Enums::OrderType::PUSH;
    order.target = target.handle();
    return order;
}

TEST(VeganPushableCar, PushersMoveItToItsFinalPositionAndTheEventsComeOnceEach) {
    MachineRun run;
    Heard started("push.started.vegan-pushable-object.car"), ended("push.ended.vegan-pushable-object.car");
    auto& car = run.add<VeganPushableObjectEntity>("vegan-pushable-object", X, Y,
                                                   {{"type", "car"}, {"pushDirection", "south"}, {"deltaY", -120}, {"pushBucksPerVegan", 2}});
    // Small solid pushers: they reach the car's edge and lean on it.
    std::vector<Prop*> pushers;
    for (double dx : {-60.0, 0.0, 60.0}) {
        auto& pusher = run.add<Prop>("prop", X + dx, Y + 150, {{"mobile", true}, {"radius", 10}, {"velocity", 2}});
        pusher.setOrder(pushOrder(car));
        pushers.push_back(&pusher);
    }
    // The 900 bounds the wait, so a car that never arrives shows up as a failed check on the ended
    // event instead of an endless loop.
    run.stepUntil([&] { return ended.count() > 0; }, 900);
    EXPECT_EQ(started.about, std::vector<int>{car.worldIndex}) << "one start, though three push in the same ticks";
    EXPECT_EQ(ended.about, std::vector<int>{car.worldIndex});
    // The start is 400 and deltaY is -120, so the final position is 280 and the car must have gone
    // strictly past it.
    EXPECT_LT(car.y, Y - 120) << "beyond the final position";
    EXPECT_NEAR(car.x, X, 1e-6);
    run.step(12);
    for (Prop* pusher : pushers) EXPECT_FALSE(pusher->hasOrders()) << "the pushers drop their orders";
    // Taken only after the pushers have let go, so the direct push of -10 is the whole difference
    // measured below.
    const double restingY = car.y;
    car.push(0, -10);
    run.step(12);
    EXPECT_NEAR(car.y, restingY - 10, 1e-6) << "a later push still moves it";
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
}

TEST(VeganPushableCar, ArrivesBeyondItsDeltaGoingAwayFromItsPushers) {
    // The direction names the side the pushers stand on, so the car travels the opposite way:
    // "north" moves it towards larger y. Arrival is strict, since 200 units against a delta of 200
    // is not enough but 201 is. A delta pointing back at the pushers counts as reached without any
    // push, and a missing delta on the car's own axis means it never arrives, even after 600
    // units.
    const struct {
        const char* direction;
        Value deltaX, deltaY;
        double push;          // units moved away from the pushers
        bool arrived;
    } cases[] = {
        {"north", nullptr, 200, 200, false}, {"north", nullptr, 200, 201, true}, {"north", nullptr, -200, 0, true},
        {"east", -200, nullptr, 201, true},  {"east", -200, nullptr, 199, false}, {"west", 200, nullptr, 201, true},
        {"south", nullptr, nullptr, 600, false}, {"south", nullptr, -50, 51, true}, {"west", nullptr, 50, 600, false},
    };
    for (const auto& c : cases) {
        MachineRun run;
        Value params = {{"type", "car"}, {"pushDirection", c.direction}};
        // An unset delta is left out of the parameters altogether rather than passed as null.
        if (!c.deltaX.is_null()) params["deltaX"] = c.deltaX;
        if (!c.deltaY.is_null()) params["deltaY"] = c.deltaY;
        auto& car = run.add<VeganPushableObjectEntity>("vegan-pushable-object", X, Y, params);
        const std::string d = c.direction;
        const double vx = d == "east" ? -1 : d == "west" ? 1 : 0, vy = d == "north" ? 1 : d == "south" ? -1 : 0;
        if (c.push > 0) car.push(vx * c.push, vy * c.push);
        run.step(12);
        EXPECT_EQ(car.inFinalPosition(), c.arrived) << c.direction << " " << c.deltaX << " " << c.deltaY << " pushed " << c.push;
    }
}

TEST(VeganPushableCar, BumpsOnlyWhatLiesAheadOnEachAxis) {
    MachineRun run;
    auto& car = run.add<VeganPushableObjectEntity>("vegan-pushable-object", X, Y, {{"type", "car"}});
    auto& ahead = run.add<Prop>("prop", X + 100, Y - 50);   // north-east, touching the car's top edge
    auto& behind = run.add<Prop>("prop", X - 100, Y + 50);  // south-west, touching its bottom edge
    run.step(6);
    // Both props must touch the car first, otherwise the empty force list of the one behind would
    // prove nothing.
    ASSERT_EQ(car.getCurrentCollisions("hitbox").size(), 2u);
    // These two results are dropped on purpose: forces gathered while the world settled must not
    // mix with the single one expected from the push.
    ahead.getOutsideForces();
    behind.getOutsideForces();
    // The prop at +100, -50 lies ahead on both axes of this push and receives both components; the
    // one at -100, +50 lies ahead on neither.
    car.push(3, -2);
    const auto aheadForces = ahead.getOutsideForces(), behindForces = behind.getOutsideForces();
    ASSERT_EQ(aheadForces.size(), 1u);
    EXPECT_EQ(aheadForces[0].x, 3);
    EXPECT_EQ(aheadForces[0].y, -2);
    EXPECT_TRUE(behindForces.empty());
}

}  // namespace
