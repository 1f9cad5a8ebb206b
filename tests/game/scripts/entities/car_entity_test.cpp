/*
 * Drives cars through a stepped World and checks their speed and direction, what their bumper
 * hurts, what they push aside and how their colour is drawn. Time advances in platform frames,
 * thirty to the second, which make ten World ticks and five car ticks. The driving, damage and
 * collision tests build a new run for each case, so nothing left by one case can touch the next.
 */
#include "scripts/entities/car_entity.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "scripts/engine/world.h"

namespace {

using entities::CarEntity;
using machinetest::Heard;
using machinetest::MachineRun;
using machinetest::Prop;
using utils::Value;
namespace World = engine::World;

constexpr double X = 640, Y = 300;

// The x of the car's bumper element, relative to the car.
std::pair<double, double> bumperSpan(const CarEntity& car) {
    // The bumper is the third physics body and must be a polygon; at() and std::get throw if
    // either stops being so.
    const auto& points = std::get<platform::PolygonShape>(car.bodies.physicsBodies.at(2).shape).points;
    auto [lo, hi] = std::ranges::minmax(points, {}, &platform::Point::x);
    return {lo.x, hi.x};
}

TEST(Car, DrivesStraightEastOrWestAt60TimesItsVelocitySquaredWithItsBumperInFront) {
    const struct {
        Value direction;
        double sign;
    } cases[] = {{nullptr, 1}, {"east", 1}, {"west", -1}, {"north", 1}};
    for (const auto& c : cases) {
        MachineRun run;
        Value params = {{"carType", "sedan"}};
        // A null direction leaves the param out. That case and "north" both expect the car to go
        // east.
        if (!c.direction.is_null()) params["movementDirection"] = c.direction;
        auto& car = run.add<CarEntity>("car", X, Y, params);
        const auto [lo, hi] = bumperSpan(car);
        // Facing east the bumper spans 150 to 160; facing west it is mirrored to -160 to -150, so
        // the near edge is then -hi.
        EXPECT_EQ(c.sign > 0 ? lo : -hi, 150) << c.direction;
        EXPECT_EQ(hi - lo, 10) << c.direction;
        run.step(6);
        const double startX = car.x;
        // At 240 px a second the car covers 48 px between syncs, so the tolerance of 20 would not
        // hide a reading that is one sync off.
        run.step(30);
        // Read at the sprite's syncs, every sixth frame.
        EXPECT_NEAR(car.x - startX, c.sign * 240, 20) << c.direction << ": 60 x 2 x 2 px in a second";
        EXPECT_NEAR(car.y, Y, 1) << c.direction;
    }
}

TEST(Car, ItsBumperDealsItsDamageEveryCarTickToSolidLivingHitBoxes) {
    const struct {
        const char* what;
        Value prop;
        bool hurt;
    } cases[] = {
        {"a living walker", {{"mortal", true}, {"hps", 1e6}}, true},
        {"a walker whose hit box is a sensor", {{"mortal", true}, {"hps", 1e6}, {"solid", false}}, false},
        {"a thing that cannot die", Value::object(), false},
    };
    for (const auto& c : cases) {
        MachineRun run;
        Heard damage("damage.prop");
        auto& car = run.add<CarEntity>("car", X, Y, {{"carType", "coupe"}, {"startMovingOnSpawn", false}});
        // Just clear of the coupe's body (137 out), in its bumper (137 to 147).
        run.add<Prop>("prop", X + 137 + 23, Y + 10, c.prop);
        run.step(30);  // ten World ticks, five of the car's
        // Four of the five possible hits are enough, which leaves room for one car tick without
        // damage. The walker's 1e6 hps keep it alive throughout.
        EXPECT_EQ(damage.count() >= 4, c.hurt) << c.what;
        EXPECT_LE(damage.count(), 5) << c.what << ": once a car tick";
        EXPECT_NEAR(car.x, X, 1) << c.what;
    }
}

TEST(Car, DrivesThroughTheDeadAndShovesWhatCannotDie) {
    const struct {
        const char* what;
        Value prop;
        bool dead, shoved;
    } cases[] = {
        {"a dead walker lying on the road", {{"mortal", true}, {"disablePhysicsOnDeath", false}}, true, false},
        {"a crate that cannot die", Value::object(), false, true},
    };
    for (const auto& c : cases) {
        MachineRun run;
        auto& thing = run.add<Prop>("prop", X + 200, Y + 10, c.prop);
        // The walker dies before the car arrives, and with disablePhysicsOnDeath false its body
        // stays on the road to be driven through.
        if (c.dead) thing.damageable()->applyDamage(1000);
        auto& car = run.add<CarEntity>("car", X - 400, Y, {{"carType", "sedan"}});
        // From X - 400 the car has 600 px to go, 2.5 seconds or 75 frames at a sedan's speed, so
        // the limit of 120 leaves slack.
        run.stepUntil([&] { return car.x > X + 200; }, 120);
        EXPECT_GT(car.x, X + 200) << c.what << ": the car drove on";
        EXPECT_EQ(std::abs(thing.x - (X + 200)) > 30, c.shoved) << c.what;
    }
}

TEST(Car, AColourNotGivenIsDrawnWithItsComponentsApart) {
    MachineRun run;
    // The colour is random, so the rule is checked over many draws.
    for (int i = 0; i < 200; ++i) {
        auto& car = run.add<CarEntity>("car", X, Y, {{"carType", "sedan"}, {"startMovingOnSpawn", false}});
        const engine::Rgb c = car.rgb;
        for (double v : {c.r, c.g, c.b}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, CarEntity::RGB_MAXIMUM);
            EXPECT_EQ(v, std::floor(v));
        }
        EXPECT_GE(std::abs(c.r - c.g), 30);
        EXPECT_GE(std::abs(c.r - c.b), 30);
        EXPECT_GE(std::abs(c.g - c.b), 30);
        World::unregisterEntity(car);
    }
    // A given colour is kept as it is, even with equal components, which a drawn one never has.
    auto& given = run.add<CarEntity>("car", X, Y, {{"carType", "sedan"}, {"rgb", {10, 10, 10}}});
    EXPECT_EQ(given.rgb, (engine::Rgb{10, 10, 10}));
}

}  // namespace
