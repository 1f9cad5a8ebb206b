// Grimtrotter, the double: its hit points, how it finds the hero, its bursts, its circling and
// escapes, what it does without a hero or without room, and that nothing of a burst outlives it.
#include "scripts/entities/mini_boss01_entity.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "game/scripts/entities/runners_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/common/place_search.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/number.h"

namespace {

using runnertest::BossRun;
using engine::Entity;
using entities::MiniBoss01Entity;
using Enums::OrderType;
using utils::Value;
namespace World = engine::World;

constexpr double HERO_X = 1536, HERO_Y = 1200;  // the middle of the review map's open ground
const Value STURDY{{"hps", 100000}};
const Value HELD{{"mapProperties", {{"unmotivated", true}}}};

double bearing(double fromX, double fromY, double toX, double toY) {
    return utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(fromX, fromY, toX, toY), 360);
}

// The smallest turn between two bearings, in degrees.
double turn(double a, double b) {
    const double d = utils::Number::floorMod(a - b, 360);
    return std::min(d, 360 - d);
}

// The bursts of a run, tick by tick: the ticks a burst's shots left at, and what they were built with.
struct Burst {
    std::vector<int> ticks;
    std::vector<Value> shots;
};

std::vector<Burst> burstsOver(BossRun& run, int ticks) {
    std::vector<Burst> bursts;
    int last = -100;
    for (int i = 0; i < ticks; ++i) {
        run.ticks(1);
        for (Value& shot : run.newShots()) {
            const int tick = World::getCurrentTick();
            if (bursts.empty() || tick > last + 1) bursts.emplace_back();
            bursts.back().ticks.push_back(tick);
            bursts.back().shots.push_back(std::move(shot));
            last = tick;
        }
    }
    return bursts;
}

TEST(MiniBoss01Entity, ItIsAThousandPointEnemyThatThinksEveryTickAndIgnoresShieldsIceAndLockOn) {
    BossRun run;
    run.init();
    const struct Case {
        const char* what;
        Value given;
        double hps, velocity;
    } cases[] = {{"defaults", Value::object(), 1000, 7}, {"a late wave's", {{"hps", 2500}, {"velocity", 9}}, 2500, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MiniBoss01Entity& boss = run.grimtrotter(1000, 1000, c.given);
        EXPECT_EQ(boss.name, "mini-boss-01");
        EXPECT_TRUE(boss.isCategory({Enums::EntityCategory::ENEMY}));
        EXPECT_EQ(boss.damageable()->hps, c.hps);
        EXPECT_EQ(boss.damageable()->totalHps, c.hps);
        EXPECT_EQ(boss.damageable()->maximumHps, 1000);
        EXPECT_EQ(boss.movement()->normalVelocity, c.velocity);
        EXPECT_EQ(boss.tickMod, 1);
        EXPECT_TRUE(boss.ignoreShield);
        EXPECT_TRUE(boss.immuneToFreeze);
        EXPECT_FALSE(boss.lockOnable);
        EXPECT_TRUE(boss.oinkable) << "the oink pushes it";
        EXPECT_EQ(std::abs(boss.angleDelta), 45);
        World::unregisterEntity(boss);
    }
}

// Whatever it started with, every damage leaves at most 1000: a late wave's double drops to 1000
// at its first hit, and carrots heal it no further.
TEST(MiniBoss01Entity, EveryDamageLeavesItAtMostAThousandHitPoints) {
    BossRun run;
    run.init();
    run.listen({"death.mini-boss-01"});
    const struct Case {
        double start, damage, after;
        bool dead;
    } cases[] = {{1500, 10, 1000, false}, {1500, -10, 1000, false}, {1000, -50, 1000, false}, {600, -300, 900, false},
                 {600, 100, 500, false},  {20, 30, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " hit points, damage " << c.damage);
        run.heard.clear();
        MiniBoss01Entity& boss = run.grimtrotter(1000, 1000, {{"hps", c.start}});
        EXPECT_TRUE(boss.damageable()->applyDamage(c.damage));
        EXPECT_EQ(boss.damageable()->hps, c.after);
        EXPECT_EQ(boss.hasState("dead"), c.dead);
        EXPECT_EQ(run.heard.size(), c.dead ? 1u : 0u);
        World::unregisterEntity(boss);
    }
}

// No loot of its own: it drops only what it is given, times its gem multiplier.
TEST(MiniBoss01Entity, AtDeathItDropsOnlyTheLootItWasGiven) {
    const struct Case {
        Value given;
        int gems;
    } cases[] = {{Value::object(), 0},
                 {{{"additionalLoot", {{{"probability", 1}, {"quantity", 12}, {"type", "gem"}}}}, {"gemMultiplier", 2}}, 6}};  // 24: 10, 10, 1, 1, 1, 1
    for (const Case& c : cases) {
        BossRun run;
        run.init();
        MiniBoss01Entity& boss = run.grimtrotter(1000, 1000, c.given);
        boss.damageable()->applyDamage(5000);
        EXPECT_EQ(run.gems, c.gems);
    }
}

// The first entry of its sensing list decides: a hero, or a hero's shot, gives the hero; an
// enemy's shot (one of its own) gives nothing, though the hero is sensed too, and then it neither
// plans a hop nor fires that tick.
TEST(MiniBoss01Entity, TheFirstSensedDecidesAndAnEnemysShotHidesTheHero) {
    const struct Case {
        const char* first;
        bool heroNear;  // else out of its 1000 px circle
        bool found;
    } cases[] = {{"hero", true, true}, {"hero's shot", true, true}, {"hero's shot", false, true}, {"enemy's shot", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << (c.heroNear ? ", hero near" : ", hero far"));
        BossRun run;
        run.init();
        MiniBoss01Entity& boss = run.grimtrotter(HERO_X, HERO_Y - 400, HELD);
        // Registered before the hero, a shot comes before him in the list.
        chartest::Shot* shot = c.first == std::string("hero") ? nullptr : &run.make<chartest::Shot>("shot", HERO_X + 100, HERO_Y - 400);
        Entity& hero = run.make("player-01", HERO_X, c.heroNear ? HERO_Y : HERO_Y + 700, STURDY);
        if (shot) shot->firingEntity = c.first == std::string("enemy's shot") ? boss.handle() : hero.handle();
        run.ticks(2);
        EXPECT_EQ(boss.getHogsworth(), c.found ? &hero : nullptr);
        boss.unmotivated = false;
        run.ticks(1);
        EXPECT_EQ(boss.hasOrders(), c.found);
        EXPECT_EQ(run.newShots().size(), c.found ? 1u : 0u);
    }
}

TEST(MiniBoss01Entity, ABurstIsTwoToFiveShotsOnConsecutiveTicksAndTheNextComesElevenTicksLater) {
    std::set<std::size_t> sizes;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BossRun run;
        run.init(seed);
        run.make("player-01", HERO_X, HERO_Y, STURDY);
        MiniBoss01Entity& boss = run.grimtrotter(HERO_X, HERO_Y - 420);
        const std::vector<Burst> bursts = burstsOver(run, 60);
        ASSERT_GE(bursts.size(), 4u);
        for (std::size_t b = 0; b < bursts.size(); ++b) {
            const Burst& burst = bursts[b];
            const std::size_t n = burst.shots.size();
            if (b + 1 < bursts.size()) {
                EXPECT_TRUE(n >= 2 && n <= 5) << n;
                EXPECT_EQ(bursts[b + 1].ticks.front() - burst.ticks.front(), 11);
                sizes.insert(n);
            }
            for (std::size_t i = 0; i < n; ++i) {
                EXPECT_EQ(burst.ticks[i], burst.ticks.front() + static_cast<int>(i));
                const Value& shot = burst.shots[i];
                EXPECT_EQ(shot["angle"], burst.shots.front()["angle"]) << "one angle for the burst";
                EXPECT_EQ(shot["ammoType"], "negaBacon");
                EXPECT_EQ(shot["damage"], 10);
                EXPECT_EQ(shot["velocity"], 15);
                EXPECT_EQ(engine::handleIn(shot, "firingEntity"), boss.handle());
            }
        }
        // The first is aimed at the hero, south, from where the double stood; a shot starts 50 px out.
        const Value& first = bursts.front().shots.front();
        EXPECT_LT(turn(first["angle"].get<double>(), 90), 1);
        EXPECT_NEAR(utils::Geometry::distance(first["x"].get<double>(), first["y"].get<double>(), HERO_X, HERO_Y - 420), 50, 1);
    }
    EXPECT_GE(sizes.size(), 3u) << "burst sizes vary";
}

// Started, a burst runs on at its angle whatever the hero does; without a hero it then neither
// fires nor moves on.
TEST(MiniBoss01Entity, ABurstThatHasStartedFinishesAtItsAngleAndWithoutAHeroItHoldsFire) {
    BossRun run;
    run.init(5);
    Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
    MiniBoss01Entity& boss = run.grimtrotter(HERO_X, HERO_Y - 420);
    ASSERT_TRUE(run.ticksUntil([&] { return !run.forks.empty(); }, 10));
    const double angle = run.newShots().front()["angle"].get<double>();
    run.place(hero, 200, 1950);  // out of its sensing circle
    const auto later = burstsOver(run, 40);
    ASSERT_EQ(later.size(), 1u) << "no burst after the hero has gone";
    EXPECT_FALSE(boss.hasState(MiniBoss01Entity::FIRING));
    for (const Value& shot : later.front().shots) EXPECT_EQ(shot["angle"].get<double>(), angle);
    EXPECT_EQ(run.forks.size(), later.front().shots.size() + 1);
    EXPECT_LE(later.front().shots.size(), 4u);
    EXPECT_FALSE(boss.movement()->isMoving()) << "it stands after its last hop";
}

TEST(MiniBoss01Entity, TheBurstFlagLastsAsManyTicksAsTheBurstHasShots) {
    BossRun run;
    run.init(3);
    run.make("player-01", HERO_X, HERO_Y, STURDY);
    MiniBoss01Entity& boss = run.grimtrotter(HERO_X, HERO_Y - 420);
    ASSERT_TRUE(run.ticksUntil([&] { return !run.forks.empty(); }, 10));
    EXPECT_TRUE(boss.hasState(MiniBoss01Entity::FIRING));
    EXPECT_EQ(boss.firingAngle, run.forks.front()["angle"].get<double>());
    std::size_t shots = run.newShots().size();
    int ticks = 0;
    while (boss.hasState(MiniBoss01Entity::FIRING) && ticks < 10) {
        run.ticks(1);
        ++ticks;
        shots += run.newShots().size();
    }
    EXPECT_EQ(static_cast<std::size_t>(ticks), shots);
    boss.fire(10);
    EXPECT_TRUE(run.newShots().empty()) << "resting";
}

// Each hop plans two waypoints 45 degrees apart round the hero at its distance, capped at 512 px;
// closer than 320 px it runs off to a spot 640 px from him instead.
TEST(MiniBoss01Entity, ItCirclesTheHeroInHopsOfNinetyDegreesAndRunsOffWhenHeComesClose) {
    const struct Case {
        double distance, radius;
        bool escapes;
    } cases[] = {{400, 400, false}, {700, 512, false}, {900, 512, false}, {319, 0, true}, {150, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.distance << " px");
        BossRun run;
        run.init();
        Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
        MiniBoss01Entity& boss = run.grimtrotter(HERO_X + c.distance, HERO_Y);
        ASSERT_TRUE(run.ticksUntil([&] { return boss.hasOrders(); }, 5));
        const engine::Order& top = *boss.getCurrentOrder();
        if (c.escapes) {
            ASSERT_EQ(top.type, OrderType::MOVE);
            EXPECT_NEAR(utils::Geometry::distance(*top.x, *top.y, hero.x, hero.y), 640, 1e-3);
            EXPECT_TRUE(entities::isValidLocation(boss, *top.x, *top.y, MiniBoss01Entity::MARGINS));
            continue;
        }
        ASSERT_EQ(top.type, OrderType::PATH);
        EXPECT_EQ(top.currentIndex, 0);
        ASSERT_EQ(top.path->size(), 2u);
        const double from = bearing(hero.x, hero.y, boss.x, boss.y);
        for (int i = 0; i < 2; ++i) {
            const map::MapPoint& waypoint = (*top.path)[static_cast<std::size_t>(i)];
            EXPECT_NEAR(utils::Geometry::distance(hero.x, hero.y, waypoint.x, waypoint.y), c.radius, 1e-3);
            EXPECT_LT(turn(bearing(hero.x, hero.y, waypoint.x, waypoint.y), from + (i + 1) * boss.angleDelta), 2);
        }
    }
}

// A hop starts 45 degrees on from where the last one ended, its two waypoints at one distance
// from the hero, so over a few seconds it works its way round him.
TEST(MiniBoss01Entity, HopFollowsHop) {
    BossRun run;
    run.init(9);
    Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
    MiniBoss01Entity& boss = run.grimtrotter(HERO_X + 450, HERO_Y);
    std::vector<std::vector<map::MapPoint>> hops;
    for (int i = 0; i < 150; ++i) {
        run.ticks(1);
        const engine::Order* top = boss.getCurrentOrder();
        if (top && top->type == OrderType::PATH && top->currentIndex == 0) hops.push_back(*top->path);
    }
    ASSERT_GE(hops.size(), 3u);
    const auto radius = [&](const map::MapPoint& p) { return utils::Geometry::distance(p.x, p.y, hero.x, hero.y); };
    const auto around = [&](const map::MapPoint& p) { return bearing(hero.x, hero.y, p.x, p.y); };
    for (std::size_t h = 0; h < hops.size(); ++h) {
        SCOPED_TRACE(testing::Message() << "hop " << h);
        EXPECT_NEAR(radius(hops[h].front()), radius(hops[h].back()), 1e-3);
        EXPECT_GT(radius(hops[h].front()), 400);
        EXPECT_LE(radius(hops[h].front()), 512 + 1e-3);
        if (h > 0) {
            EXPECT_NEAR(turn(around(hops[h].front()), around(hops[h - 1].back())), 45, 10);
        }
    }
}

// The chance of turning round grows from 11 in 201 right after a turn to certainty from 190 ticks.
TEST(MiniBoss01Entity, TurningRoundIsCertainFrom190TicksAfterTheLastTurn) {
    BossRun run;
    run.init(4);
    MiniBoss01Entity& boss = run.grimtrotter(HERO_X, HERO_Y, HELD);
    run.ticks(1);
    const struct Case {
        int since;
        double low, high;
    } cases[] = {{0, 0.03, 0.085}, {100, 0.08, 0.14}, {189, 0.85, 0.97}, {190, 1, 1}, {500, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.since << " ticks since");
        int turns = 0;
        constexpr int DRAWS = 2000;
        for (int i = 0; i < DRAWS; ++i) {
            boss.lastReverseTick = World::getCurrentTick() - c.since;
            turns += boss.shouldReverse();
        }
        const double fraction = static_cast<double>(turns) / DRAWS;
        EXPECT_GE(fraction, c.low);
        EXPECT_LE(fraction, c.high);
    }
    // A hop planned then turns it round and starts the count again.
    Entity& hero = run.make("player-01", HERO_X - 400, HERO_Y, STURDY);
    boss.lastReverseTick = World::getCurrentTick() - 190;
    const double before = boss.angleDelta;
    boss.circle(hero);
    EXPECT_EQ(boss.angleDelta, -before);
    EXPECT_EQ(boss.lastReverseTick, World::getCurrentTick());
}

TEST(MiniBoss01Entity, AWavesFollowIsDroppedOnceItSensesTheHero) {
    BossRun run;
    run.init();
    Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
    MiniBoss01Entity& boss = run.grimtrotter(HERO_X + 600, HERO_Y);
    engine::Order follow;
    follow.type = OrderType::FOLLOW;
    follow.target = hero.handle();
    boss.setOrder(std::move(follow));
    ASSERT_TRUE(run.ticksUntil([&] { return boss.getCurrentOrder() && boss.getCurrentOrder()->type != OrderType::FOLLOW; }, 5));
    EXPECT_EQ(boss.getCurrentOrder()->type, OrderType::PATH);
    EXPECT_EQ(boss.orders.size(), 1u);
}

// Held (unmotivated) it neither circles nor fires, though the level's orders still walk it.
TEST(MiniBoss01Entity, HeldItNeitherCirclesNorFiresButOrdersStillWalkIt) {
    BossRun run;
    run.init();
    run.make("player-01", HERO_X, HERO_Y, STURDY);
    MiniBoss01Entity& boss = run.grimtrotter(HERO_X + 500, HERO_Y, HELD);
    run.ticks(20);
    EXPECT_FALSE(boss.hasOrders());
    EXPECT_TRUE(run.forks.empty());
    engine::Order walk;
    walk.type = OrderType::MOVE;
    walk.x = HERO_X + 500;
    walk.y = HERO_Y - 300;
    boss.setOrder(std::move(walk));
    ASSERT_TRUE(run.ticksUntil([&] { return !boss.hasOrders(); }, 60));
    EXPECT_NEAR(boss.y, HERO_Y - 300, 40);
    EXPECT_TRUE(run.forks.empty());
}

// On a map too small for any spot 640 px from the hero, or for its waypoints, it stays where it
// is: a bounded search each tick, no order, and it goes on firing.
TEST(MiniBoss01Entity, OnAMapWithoutRoomItStaysPutAndFightsOn) {
    const struct Case {
        const char* what;
        double heroX, heroY, bossX, bossY;
    } cases[] = {{"the hero too close", 300, 380, 280, 220}, {"no room for its hop", 100, 420, 420, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BossRun run(runnertest::MapTiles{8, 8});
        run.init();
        Entity& hero = run.make("player-01", c.heroX, c.heroY, STURDY);
        MiniBoss01Entity& boss = run.grimtrotter(c.bossX, c.bossY);
        EXPECT_FALSE(entities::randomPlaceAtDistance(boss, hero.x, hero.y, MiniBoss01Entity::ESCAPE_DISTANCE, MiniBoss01Entity::MARGINS));
        run.ticks(20);
        EXPECT_FALSE(boss.hasOrders());
        EXPECT_FALSE(boss.movement()->isMoving());
        EXPECT_NEAR(boss.x, c.bossX, 2);
        EXPECT_NEAR(boss.y, c.bossY, 2);
        EXPECT_FALSE(run.forks.empty()) << "it still fires";
    }
}

// The later shots of a burst are the entity's: when it is removed, or the World ends, with shots
// still to come, none of them is fired.
TEST(MiniBoss01Entity, RemovedInTheMiddleOfABurstItFiresNoMore) {
    for (bool endWorld : {false, true}) {
        SCOPED_TRACE(endWorld ? "the World ends" : "removed");
        BossRun run;
        run.init(2);
        MiniBoss01Entity& boss = run.grimtrotter(HERO_X, HERO_Y, HELD);
        run.ticks(1);
        boss.fire(0);
        ASSERT_EQ(run.newShots().size(), 1u);
        const engine::EntityHandle handle = boss.handle();
        if (endWorld) {
            World::destroy();
            run.step(30);
            EXPECT_EQ(World::entityCount(), 0u);
        } else {
            World::unregisterEntity(boss);
            run.ticks(10);
            EXPECT_EQ(World::resolve(handle), nullptr);
        }
        EXPECT_TRUE(run.newShots().empty());
    }
}

}  // namespace
