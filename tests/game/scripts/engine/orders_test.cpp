// Orders: each kind as a table of situations and what one handling makes of them, then the
// composite orders played over World ticks (a PATH pushing MOVEs, a PATROL wrapping round, a
// seeded WANDER, pushers getting into position and pushing), and the dead running none.
#include "scripts/engine/orders.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/scripts/engine/movement_test_support.h"

namespace {

using namespace movetest;
using engine::Order;
using T = Enums::OrderType;
namespace World = engine::World;
namespace Orders = engine::Orders;

// Eight rows of twelve tiles, 768 by 512 px without a wall, so a mover's way is not blocked by the
// map.
const std::vector<std::string> OPEN(8, "............");

// Everything but the type keeps its default, firstRun true among them, so a test can see which
// fields the first handling fills in.
Order order(T type) {
    Order o;
    o.type = type;
    return o;
}

// An attacker (or follower, or pusher) at (200, 200) and a hero at (500, 200), both movers.
struct Situation {
    // Declared first because members are initialised in this order: the World must exist before
    // the two movers are added to it.
    MovementRun run{OPEN};
    // The speeds differ so that a pace taken from the hero (1) can be told from the mover's own
    // (2). The category "hero" is what the Mover's default filters let its sensing ring and attack
    // range meet.
    Mover& m = run.add("mover", 200, 200, {{"velocity", 2}});
    Mover& hero = run.add("mover", 500, 200, {{"velocity", 1}, {"categories", {"hero"}}});
    // Passed to the handling by hand. The World's clock does not move it, so a case advances time
    // by changing this number.
    int tick = 10;

    // Gives the order as the only one on the stack (or on top of `below`) and handles it once.
    Order* give(Order o, std::optional<Order> below = std::nullopt) {
        // The lower order has to go in first: setOrder leaves its order as the only one, and
        // prependOrder then lays the new one on top.
        if (below) m.setOrder(*below);
        if (below) {
            m.prependOrder(std::move(o));
        } else {
            m.setOrder(std::move(o));
        }
        return handle();
    }
    Order* handle() {
        // The stack is read again after the handling, which may have ended or replaced the order.
        // The result can therefore be the same order, a different one or null.
        if (Order* top = m.getCurrentOrder()) Orders::handleOrder(tick, m, *top);
        return m.getCurrentOrder();
    }
    // A contact of the mover's ring of that group with the hero, as its sprite reports one.
    void touch(std::string_view group) {
        engine::CollisionEvent e;
        // The Mover lists its sensing ring third and its attack range fourth, and elements are
        // counted from 1 here. The endCollision calls in the cases name the same numbers, so that
        // they end the contact begun here.
        e.selfElement = group == Enums::CollisionGroups::SENSING_RADIUS ? 3 : 4;
        m.beginCollision(std::string(group), hero, std::nullopt, e);
    }
    const engine::MovementRecord& moving() const { return m.move().movement; }
};

using Check = std::function<void(Situation&, Order*)>;

// `act` sets the scene and returns the order on top afterwards, null if none is left; `expect`
// judges that order and the Situation. Both get the same Situation, so the pointer stays good
// between them.
struct Case {
    const char* what;
    std::function<Order*(Situation&)> act;
    Check expect;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case and gone before the next, since a Situation brings its own
        // World and just one exists at a time. Nothing carries over from case to case.
        Situation s;
        Order* top = c.act(s);
        c.expect(s, top);
    }
}

// Leaves relentless unset and reports no contact, so a case has to add either one itself if it
// needs it.
Order attackOn(Situation& s) {
    Order o = order(T::ATTACK);
    o.target = s.hero.handle();
    return o;
}

TEST(OrderKinds, Attack) {
    runCases({
        {"first run: the target counts as sensed and the attacker sets out for it",
         [](Situation& s) { return s.give(attackOn(s)); },
         [](Situation& s, Order* top) {
             ASSERT_NE(top, nullptr);
             EXPECT_FALSE(top->firstRun);
             EXPECT_TRUE(s.m.move().isMoving());
             EXPECT_EQ(s.moving().endPositionX, std::optional<double>(500));
             EXPECT_EQ(s.m.move().velocity, 2) << "out of range: full speed";
         }},
        {"the approach point is the target's position plus the offsets",
         [](Situation& s) {
             // The offset is added to the hero's y: 200 - 36 = 164.
             Order o = attackOn(s);
             o.offsetY = -36;
             return s.give(o);
         },
         [](Situation& s, Order*) { EXPECT_EQ(s.moving().endPositionY, std::optional<double>(164)); }},
        {"no longer sensed, not relentless, standing: the order ends",
         [](Situation& s) {
             // The first run took the target as sensed without any contact. The second handling
             // has no such allowance, and with the mover standing there is no walk left to finish,
             // so the order ends.
             s.give(attackOn(s));
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"no longer sensed while walking: the walk goes on",
         [](Situation& s) {
             s.give(attackOn(s));
             return s.handle();
         },
         [](Situation& s, Order* top) {
             EXPECT_NE(top, nullptr);
             EXPECT_TRUE(s.m.move().isMoving());
         }},
        {"relentless by the entity's map property: never lets go",
         [](Situation& s) {
             // The order itself does not say relentless. The handling takes it from the entity and
             // writes it into the order, which is why the check below reads the order.
             s.m.mapProperties["relentless"] = true;
             s.give(attackOn(s));
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation& s, Order* top) {
             ASSERT_NE(top, nullptr);
             EXPECT_EQ(top->relentless, std::optional<bool>(true));
             EXPECT_TRUE(s.m.move().isMoving()) << "standing: it sets out again";
         }},
        {"in range and near the approach point: it hits and stands",
         [](Situation& s) {
             s.m.x = 480;  // 20 px off, inside 0.75 x 40
             s.touch(Enums::CollisionGroups::SENSING_RADIUS);
             s.touch(Enums::CollisionGroups::ATTACK_RANGE);
             return s.give(attackOn(s));
         },
         [](Situation& s, Order*) {
             EXPECT_EQ(s.m.attacked, (std::vector<int>{s.hero.worldIndex}));
             EXPECT_FALSE(s.m.move().isMoving());
         }},
        {"in range but farther than 0.75 of the radius: it hits and closes in at the target's pace",
         [](Situation& s) {
             // 35 px from the hero: inside the attack range of 40 but beyond 0.75 x 40 = 30, so it
             // hits and still has to come closer.
             s.m.x = 465;
             s.touch(Enums::CollisionGroups::SENSING_RADIUS);
             s.touch(Enums::CollisionGroups::ATTACK_RANGE);
             return s.give(attackOn(s));
         },
         [](Situation& s, Order*) {
             EXPECT_EQ(s.m.attacked.size(), 1u);
             EXPECT_EQ(s.m.move().velocity, 1) << "the lower of the hero's 1 and its own 2";
             EXPECT_TRUE(s.m.move().isMoving());
         }},
        {"a sensing contact that has ended no longer counts as sensed",
         [](Situation& s) {
             // The order is given first so that its first run, which needs no contact, is over.
             // The contact then begins and ends before the second handling, which must not count
             // it.
             s.give(attackOn(s));
             s.touch(Enums::CollisionGroups::SENSING_RADIUS);
             s.m.endCollision("sensingRadius", s.hero, std::nullopt, engine::CollisionEvent{.selfElement = 3});
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"an attack-range contact that ended during the last tick still counts as in range",
         [](Situation& s) {
             // The first handling has no contact to go by, so the one hit counted below comes from
             // the second. Unlike sensing, an attack range contact that has just ended is still
             // honoured there.
             s.m.x = 480;
             s.give(attackOn(s));
             s.touch(Enums::CollisionGroups::SENSING_RADIUS);
             s.touch(Enums::CollisionGroups::ATTACK_RANGE);
             s.m.endCollision("attackRange", s.hero, std::nullopt, engine::CollisionEvent{.selfElement = 4});
             return s.handle();
         },
         [](Situation& s, Order* top) {
             EXPECT_NE(top, nullptr);
             EXPECT_EQ(s.m.attacked.size(), 1u);
         }},
        {"unmotivated at its first handling: nothing, and the first-run steps are lost",
         [](Situation& s) {
             s.m.unmotivated = true;
             return s.give(attackOn(s));
         },
         [](Situation& s, Order* top) {
             EXPECT_FALSE(top->firstRun);
             EXPECT_FALSE(s.m.move().isMoving());
             // The field is an optional, so this asks whether it holds a value at all: the step
             // that would have filled it in was skipped, and with firstRun spent it will not come
             // again.
             EXPECT_FALSE(top->relentless);
         }},
        {"the target is dead: the order ends and the attacker stands",
         [](Situation& s) {
             s.hero.alive = false;
             return s.give(attackOn(s));
         },
         [](Situation& s, Order* top) {
             EXPECT_EQ(top, nullptr);
             EXPECT_FALSE(s.m.move().isMoving());
         }},
        {"looked up by map name: a name that names nothing ends the order",
         [](Situation& s) {
             Order o = order(T::ATTACK);
             o.targetName = "nobody";
             return s.give(o);
         },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"a hit that replaces the orders with a MOVE hands the MOVE its first run untouched",
         [](Situation& s) {
             s.m.x = 480;
             s.touch(Enums::CollisionGroups::SENSING_RADIUS);
             s.touch(Enums::CollisionGroups::ATTACK_RANGE);
             // Runs inside doAttack, while handleOrder is still busy with the ATTACK, so setOrder
             // removes the very order being handled. After a hit the handling must not write
             // through its reference to the old order.
             s.m.onAttack = [&s] {
                 Order down = order(T::MOVE);
                 down.x = 480;
                 down.y = 264;
                 s.m.setOrder(down);
             };
             return s.give(attackOn(s));
         },
         [](Situation& s, Order* top) {
             ASSERT_NE(top, nullptr);
             EXPECT_EQ(top->type, T::MOVE);
             EXPECT_TRUE(top->firstRun) << "the attack's handling must not spend the new order's first run";
             // Cleared so that no callback can replace the MOVE again during the handling that
             // follows.
             s.m.onAttack = nullptr;
             s.handle();
             EXPECT_EQ(s.moving().endPositionY, std::optional<double>(264)) << "the MOVE sets out for its own place";
         }},
        {"a hit that cancels every order leaves the attacker with none",
         [](Situation& s) {
             s.m.x = 480;
             s.touch(Enums::CollisionGroups::SENSING_RADIUS);
             s.touch(Enums::CollisionGroups::ATTACK_RANGE);
             // Again the order goes away in the middle of its own handling, this time with nothing
             // put in its place, so the stack must be found empty and not read as if an order were
             // there.
             s.m.onAttack = [&s] { s.m.cancelAllOrders(); };
             return s.give(attackOn(s));
         },
         [](Situation& s, Order* top) {
             EXPECT_EQ(top, nullptr);
             EXPECT_EQ(s.m.attacked.size(), 1u);
         }},
        {"stopping resets the speed that closing in lowered",
         [](Situation& s) {
             // The speed is already 0.5 when the order is given. The 2 expected at the end is thus
             // the velocity the mover was created with, not the speed in force at the order's
             // start.
             s.m.move().setVelocityUnchecked(0.5);
             s.give(attackOn(s));
             s.m.move().setVelocityUnchecked(0.5);
             s.m.cancelAllOrders();
             return s.m.getCurrentOrder();
         },
         [](Situation& s, Order*) { EXPECT_EQ(s.m.move().velocity, 2); }},
    });
}

TEST(OrderKinds, FollowGuardAndMove) {
    runCases({
        {"FOLLOW: a first run sets out for the target and stops within the follow distance",
         [](Situation& s) {
             Order o = order(T::FOLLOW);
             o.target = s.hero.handle();
             return s.give(o);
         },
         [](Situation& s, Order* top) {
             // The order named no distance, so the handling fills in 200 and keeps its square,
             // 40000, beside it. The walk gets the same distance to stop within.
             EXPECT_EQ(top->followDistance, std::optional<double>(200));
             EXPECT_EQ(top->followDistanceSquared, std::optional<double>(40000));
             EXPECT_EQ(s.moving().withinDistance, std::optional<double>(200));
         }},
        {"FOLLOW: near enough while walking, it stops; the distance 0 is kept",
         [](Situation& s) {
             Order o = order(T::FOLLOW);
             o.target = s.hero.handle();
             // A distance of 0 is a real value, not a missing one; treating it as unset would turn
             // it into the default of 200.
             o.followDistance = 0;
             s.give(o);
             s.m.x = 500;
             // The mover was moved by assignment, which adds nothing to the distance walked.
             // Without this the walk would count as barely begun and go on, as the case of the
             // long move shows.
             s.m.move().movement.traveledDistanceSquared = 1e6;  // more than half done
             return s.handle();
         },
         [](Situation& s, Order* top) {
             EXPECT_EQ(top->followDistance, std::optional<double>(0));
             EXPECT_FALSE(s.m.move().isMoving());
         }},
        {"FOLLOW: unreachable with cancelWhenUnreachable: the order ends",
         [](Situation& s) {
             Order o = order(T::FOLLOW);
             o.target = s.hero.handle();
             o.cancelWhenUnreachable = true;
             s.give(o);
             // The open map has no place that cannot be reached, so the outcome of a failed walk
             // is set by hand.
             s.m.move().stopMoving();
             s.m.move().movement.unreachable = true;
             return s.handle();
         },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"FOLLOW: a target that does not walk sets no pace",
         [](Situation& s) {
             // 400 px from the mover, beyond the default follow distance of 200, so it has to set
             // out again. The beacon has no speed to match, and the mover keeps its own 2.
             const auto beacon = World::registerEntity(World::constructEntity("beacon", EntityParams{{{"x", 600}, {"y", 200}}, {}}));
             Order o = order(T::FOLLOW);
             o.target = beacon;
             s.give(o);
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation& s, Order*) {
             EXPECT_EQ(s.m.move().velocity, 2);
             EXPECT_TRUE(s.m.move().isMoving());
         }},
        {"GUARD: a first run walks to the point; later, far from it, again",
         [](Situation& s) {
             Order o = order(T::GUARD);
             o.x = 300;
             o.y = 300;
             s.give(o);
             // Still at 200, 200, about 141 px from the point and so outside the default distance
             // of 64; the second handling therefore sends it off again.
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation& s, Order* top) {
             EXPECT_EQ(top->distance, std::optional<double>(64));
             EXPECT_EQ(top->distanceSquared, std::optional<double>(4096));
             EXPECT_TRUE(s.m.move().isMoving());
         }},
        {"GUARD of a target gone from the World keeps to its x and y",
         [](Situation& s) {
             Order o = order(T::GUARD);
             o.target = s.hero.handle();
             o.x = 250;
             o.y = 450;
             s.give(o);
             // Copied while the entity still exists: once the World drops it, the reference s.hero
             // must not be used.
             const engine::EntityHandle hero = s.hero.handle();
             World::unregisterEntity(s.hero);
             // The World ticks on every third frame, so twelve frames give it four ticks in which
             // to drop the entity.
             s.run.step(12);  // the World drops it at its slots
             EXPECT_EQ(World::resolve(hero), nullptr);
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation& s, Order* top) {
             EXPECT_NE(top, nullptr);
             EXPECT_EQ(s.moving().endPositionY, std::optional<double>(450));
         }},
        {"FOLLOW: a move still long and less than half done goes on",
         [](Situation& s) {
             Order o = order(T::FOLLOW);
             o.target = s.hero.handle();
             // The move's end is fixed at x 1000 here. The hero then jumps to 200, 600, still 400
             // px away, and the walk keeps its old end because none of its 800 px has been
             // covered.
             s.hero.x = 1000;  // 800 px away
             s.give(o);
             s.hero.x = 200;
             s.hero.y = 600;
             return s.handle();
         },
         [](Situation& s, Order*) { EXPECT_EQ(s.moving().endPositionX, std::optional<double>(1000)); }},
        {"GUARD with autoReturn false: one walk, then nothing",
         [](Situation& s) {
             Order o = order(T::GUARD);
             o.target = s.hero.handle();
             // The first run still walks to the hero. What is switched off is the return: standing
             // 300 px away, the mover is not sent again.
             o.autoReturn = false;
             s.give(o);
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation& s, Order* top) {
             EXPECT_NE(top, nullptr);
             EXPECT_FALSE(s.m.move().isMoving());
         }},
        {"MOVE alone: it walks and the body will coast at the end",
         [](Situation& s) {
             Order o = order(T::MOVE);
             o.x = 400;
             o.y = 200;
             return s.give(o);
         },
         [](Situation& s, Order* top) {
             EXPECT_NE(top, nullptr);
             EXPECT_FALSE(s.m.stopOnMoveComplete);
             EXPECT_EQ(s.moving().endX, std::optional<double>(400));
         }},
        {"MOVE over a PATH: the body stops dead at the end",
         [](Situation& s) {
             Order o = order(T::MOVE);
             o.x = 400;
             o.y = 200;
             // The point itself is not visited; what matters is that a PATH lies under the MOVE,
             // which makes the body halt and not coast past a waypoint.
             Order below = order(T::PATH);
             below.path = std::vector<map::MapPoint>{{1, 1}};
             return s.give(o, below);
         },
         [](Situation& s, Order*) { EXPECT_TRUE(s.m.stopOnMoveComplete); }},
        {"MOVE arrived: it ends and the order below is handled at once",
         [](Situation& s) {
             Order o = order(T::MOVE);
             o.x = 400;
             o.y = 200;
             Order below = order(T::MOVE);
             below.x = 100;
             below.y = 100;
             s.give(o, below);
             // A MOVE whose first run is over and whose mover stands counts as arrived. The same
             // handling goes on to the order below, so no tick is lost between the two.
             s.m.move().stopMoving();
             return s.handle();
         },
         [](Situation& s, Order* top) {
             ASSERT_NE(top, nullptr);
             EXPECT_EQ(top->x, std::optional<double>(100));
             EXPECT_FALSE(top->firstRun) << "handled in the same tick";
             EXPECT_EQ(s.moving().endX, std::optional<double>(100));
         }},
        {"MOVE without its place: it ends",
         [](Situation& s) { return s.give(order(T::MOVE)); },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
    });
    Situation s;
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type. A GUARD without a place is an error, whereas a MOVE without one just ends.
    EXPECT_THROW(
        try { s.give(order(T::GUARD)); } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Guard orders require an x and y coordinate (or a target).");
            throw;
        },
        std::logic_error);
}

// currentIndex is the index, from 0, of the next point to visit: unset begins with the first
// point, 1 with the second, and a value equal to the number of points is past the end.
Order pathOf(T type, std::vector<map::MapPoint> points, std::optional<int> currentIndex) {
    Order o = order(type);
    o.path = std::move(points);
    o.currentIndex = currentIndex;
    return o;
}

TEST(OrderKinds, PathPatrolReturnFireWanderWait) {
    const std::vector<map::MapPoint> square{{100, 100}, {300, 100}, {300, 300}};
    runCases({
        {"PATH with currentIndex unset: a MOVE to the first point, started at once",
         [&](Situation& s) { return s.give(pathOf(T::PATH, square, std::nullopt)); },
         [](Situation& s, Order* top) {
             // The handling pushes a MOVE over the PATH, advances the PATH's index to 1 and runs
             // the MOVE in the same call, so its first run is already spent.
             EXPECT_EQ(top->type, T::MOVE);
             EXPECT_FALSE(top->firstRun);
             EXPECT_EQ(s.m.getNthOrder(1)->currentIndex, std::optional<int>(1));
             EXPECT_EQ(s.moving().endPositionX, std::optional<double>(100));
         }},
        {"PATH from a map object (currentIndex 1): the second point",
         [&](Situation& s) { return s.give(pathOf(T::PATH, square, 1)); },
         [](Situation& s, Order*) { EXPECT_EQ(s.moving().endPositionX, std::optional<double>(300)); }},
        {"PATH empty: it ends at once and the order below is handled",
         [](Situation& s) {
             Order below = order(T::WAIT);
             below.duration = 3;
             return s.give(pathOf(T::PATH, {}, std::nullopt), below);
         },
         [&](Situation& s, Order* top) {
             // The WAIT is handled in the same call, at tick 10, so it ends at 10 + 3 = 13.
             EXPECT_EQ(top->type, T::WAIT);
             EXPECT_EQ(top->endTick, std::optional<int>(s.tick + 3));
         }},
        {"PATROL past the last point starts again at the first; its MOVE waits for the next tick",
         [&](Situation& s) { return s.give(pathOf(T::PATROL, square, 3)); },
         [](Situation& s, Order* top) {
             // Index 3 is past the last of three points, so it wraps to 0 and the stored index
             // becomes 1. Unlike a PATH, the PATROL does not run the MOVE it pushes, so nothing
             // moves yet.
             EXPECT_EQ(top->type, T::MOVE);
             EXPECT_TRUE(top->firstRun);
             EXPECT_EQ(top->x, std::optional<double>(100));
             EXPECT_EQ(s.m.getNthOrder(1)->currentIndex, std::optional<int>(1));
             EXPECT_FALSE(s.m.move().isMoving());
         }},
        {"PATROL without points: it ends",
         [](Situation& s) { return s.give(pathOf(T::PATROL, {}, std::nullopt)); },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"RETURN_FIRE fires once along the velocity and ends",
         [](Situation& s) {
             // The angle is in degrees: a velocity of 0, -5 points along negative y, which gives
             // -90.
             Order o = order(T::RETURN_FIRE);
             o.xVelocity = 0;
             o.yVelocity = -5;
             return s.give(o);
         },
         [](Situation& s, Order* top) {
             EXPECT_EQ(top, nullptr);
             EXPECT_EQ(s.m.fired, (std::vector<double>{-90}));
         }},
        {"RETURN_FIRE on cooldown: gone, and nothing fired",
         [](Situation& s) {
             // Brought to the tick the handling is given, so that the cooldown of 5 set next is
             // still running at it.
             s.m.currentTick = s.tick;
             s.m.setCooldown(5);
             return s.give(order(T::RETURN_FIRE));
         },
         [](Situation& s, Order* top) {
             EXPECT_EQ(top, nullptr);
             EXPECT_TRUE(s.m.fired.empty());
         }},
        {"WAIT: a first run sets its end; it ends on the first handling at or after it",
         [](Situation& s) {
             Order o = order(T::WAIT);
             // Given at tick 10, the order ends at 15: the handling at 14 leaves it in place, the
             // one at 15 removes it.
             o.duration = 5;
             s.give(o);
             s.tick += 4;
             s.handle();
             EXPECT_NE(s.m.getCurrentOrder(), nullptr);
             s.tick += 1;
             return s.handle();
         },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"WAIT without a duration: it ends",
         [](Situation& s) { return s.give(order(T::WAIT)); },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"WANDER without its box: it ends",
         [](Situation& s) { return s.give(order(T::WANDER)); },
         [](Situation&, Order* top) { EXPECT_EQ(top, nullptr); }},
        {"a dead entity handles nothing and keeps its first run",
         [](Situation& s) {
             s.m.alive = false;
             Order o = order(T::MOVE);
             o.x = 400;
             o.y = 200;
             return s.give(o);
         },
         [](Situation& s, Order* top) {
             // The first run must survive, or the order would lack its starting steps if the
             // entity came alive again.
             EXPECT_TRUE(top->firstRun);
             EXPECT_FALSE(s.m.move().isMoving());
         }},
        {"an entity that does not walk keeps a walking order and does nothing",
         [](Situation& s) {
             // handle() works on the mover, so the beacon's order is handed to handleOrder
             // directly.
             Entity& beacon = *World::resolve(World::registerEntity(World::constructEntity("beacon", {})));
             beacon.prependOrder(pathOf(T::PATROL, {{1, 2}}, std::nullopt));
             Orders::handleOrder(s.tick, beacon, *beacon.getCurrentOrder());
             return beacon.getCurrentOrder();
         },
         [](Situation&, Order* top) {
             ASSERT_NE(top, nullptr);
             EXPECT_EQ(top->type, T::PATROL);
             // Still unset: the handling turned back before it chose a point.
             EXPECT_EQ(top->currentIndex, std::nullopt);
         }},
    });
}

// The orders an entity's stack holds, top first, as a short text per order.
std::vector<std::string> stackOf(Entity& e) {
    std::vector<std::string> out;
    // getNthOrder gives null past the bottom of the stack, which ends the loop.
    for (int i = 0; const Order* o = e.getNthOrder(i); ++i) {
        // The enumerator's number goes into the text: a MOVE reads like "3@150,220" and a WAIT of
        // 7 ticks like "9/7". The wander test compares such texts, so renumbering OrderType
        // changes what it must expect.
        std::string text = std::to_string(static_cast<int>(o->type));
        // Coordinates are cut to whole numbers. y is read whenever x is set, so the two have to be
        // set together.
        if (o->x) text += "@" + std::to_string(static_cast<int>(*o->x)) + "," + std::to_string(static_cast<int>(*o->y));
        if (o->duration) text += "/" + std::to_string(*o->duration);
        out.push_back(text);
    }
    return out;
}

TEST(OrderKinds, WanderDrawsWaitsAndMovesFromTheSeededGenerator) {
    // Ten handlings each: the same seed gives the same steps; a box the wrong way round is taken
    // the right way round, and a minWait above the default maxWait gives waits of minWait.
    auto draw = [](std::uint32_t seed, bool inverted) {
        Situation s;
        // Has to follow the Situation, whose MovementRun seeds the same generator with 7; the
        // other way round, every draw would run on that seed.
        utils::sharedRandom().seed(seed);
        std::vector<std::string> steps;
        Order o = order(T::WANDER);
        o.minX = inverted ? 300 : 100;
        o.maxX = inverted ? 100 : 300;
        o.minY = 100;
        o.maxY = 300;
        o.minWait = 7;
        o.waitChance = 0.5;
        s.m.setOrder(o);
        for (int i = 0; i < 10; ++i) {
            s.handle();
            steps.push_back(stackOf(s.m).front());
            // Takes off the WAIT or MOVE just pushed, so the WANDER is on top again and draws
            // afresh in the next round.
            s.m.cancelCurrentOrder();
        }
        return steps;
    };
    const auto steps = draw(11, false);
    EXPECT_EQ(steps, draw(11, false));
    EXPECT_EQ(steps, draw(11, true));
    int waits = 0;
    for (const std::string& step : steps) {
        if (step == "9/7") ++waits;
        if (step.starts_with("3@")) {
            // Skips the "3@"; std::stoi then stops at the comma, which leaves x alone.
            const int x = std::stoi(step.substr(2));
            EXPECT_TRUE(x >= 100 && x <= 300) << step;
        } else {
            EXPECT_EQ(step, "9/7");
        }
    }
    // Each step was found to be a MOVE or a WAIT of 7, so more than none and fewer than ten waits
    // means that both kinds were drawn.
    EXPECT_GT(waits, 0);
    EXPECT_LT(waits, 10);
}

// The way round a crate leads over a corner 64 px outside its bounds and then to the middle of the
// side to push from. For west from above, the corner is 468 - 64 = 404, 168 - 64 = 104 and the
// side 468, 200. A mover already beyond the right side, as at 300, 200, goes straight there. The
// movers that push stand 28 px from their side, and a push is 4 px, directed away from it.
TEST(OrderKinds, PushFromEachSide) {
    // The crate's bounds: left 468, right 532, top 168, bottom 232, centre (500, 200).
    const struct {
        const char* side;
        double x, y;
        std::vector<std::string> expected;  // "push dx,dy" or the path to get into position
    } cases[] = {
        {"west", 440, 200, {"push 4,0"}},
        {"west", 300, 200, {"468,200"}},
        {"west", 500, 150, {"404,104", "468,200"}},
        {"west", 500, 260, {"404,296", "468,200"}},
        {"east", 560, 200, {"push -4,0"}},
        {"east", 450, 150, {"596,104", "532,200"}},
        {"north", 500, 140, {"push 0,4"}},
        {"north", 450, 300, {"404,104", "500,168"}},
        {"north", 550, 300, {"596,104", "500,168"}},
        {"south", 500, 260, {"push 0,-4"}},
        {"south", 550, 100, {"404,296", "500,232"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " from " + std::to_string(c.x) + "," + std::to_string(c.y));
        Situation s;
        Crate& crate = s.run.add<Crate>("pushable", 500, 200);
        crate.direction = c.side;
        // Placed by assignment before the order is given, so the handling starts from this spot.
        s.m.x = c.x;
        s.m.y = c.y;
        Order o = order(T::PUSH);
        o.target = crate.handle();
        Order* top = s.give(o);
        std::vector<std::string> got;
        // One handling either pushes or lays a PATH on top, and the crate's record of pushes tells
        // which happened.
        if (!crate.pushes.empty()) {
            got.push_back("push " + std::to_string(static_cast<int>(crate.pushes[0].first)) + "," +
                          std::to_string(static_cast<int>(crate.pushes[0].second)));
            EXPECT_TRUE(s.m.move().isMoving());
            EXPECT_FALSE(s.m.move().movement.continuous) << "a one-shot move in the push's direction";
        } else {
            ASSERT_EQ(top->type, T::PATH);
            EXPECT_TRUE(top->firstRun) << "starts at the next tick";
            for (const map::MapPoint& p : *top->path)
                got.push_back(std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
        }
        EXPECT_EQ(got, c.expected);
    }
    Situation s;
    Crate& crate = s.run.add<Crate>("pushable", 500, 200);
    Order o = order(T::PUSH);
    o.target = crate.handle();
    Order lost = o;
    // The crate's generation with an index that names no entity, so the target cannot be resolved
    // although the crate itself is still there.
    lost.target = {999, crate.generation};
    EXPECT_EQ(s.give(lost), nullptr) << "a target gone from the World: the order ends";
    // Without a side to push from there is nothing to do yet, and the order waits. It stays on the
    // stack for the last check, which calls handle() and not give().
    crate.direction.reset();
    EXPECT_NE(s.give(o), nullptr) << "no push direction: the order stays";
    crate.direction = "west";
    // The crate has moved 0 px and 0 >= 0, so it is in place at once. The direction was restored
    // first, so the final position alone ends the order.
    crate.goal = 0;
    EXPECT_EQ(s.handle(), nullptr) << "in its final position: the order ends";
}

// Composite orders over World ticks.

TEST(OrdersOverTicks, TheTopOrderRunsBeforeTheEntitysOwnBehaviour) {
    // Notes at each of its own ticks whether it is moving, which shows whether the order was
    // handled before or after that tick.
    struct Watcher : Mover {
        using Mover::Mover;
        void tick4realz(int) override { movingAtOwnTick.push_back(move().isMoving()); }
        std::vector<bool> movingAtOwnTick;
    };
    MovementRun run(OPEN);
    EntityParams p;
    p.values = {{"name", "mover"}, {"x", 100}, {"y", 100}, {"tickMod", 1}};
    // Watcher is not among the registered kinds, so it is built directly and carries its name in
    // the params, where constructEntity would otherwise be used.
    Watcher& w = dynamic_cast<Watcher&>(*World::resolve(World::registerEntity(std::make_unique<Watcher>(std::move(p)))));
    Order o = order(T::MOVE);
    o.x = 400;
    o.y = 100;
    w.setOrder(o);
    // Stops right after the first tick of its own. Had the order been handled later in that tick,
    // the one entry would be false.
    run.stepUntil([&] { return !w.movingAtOwnTick.empty(); });
    EXPECT_EQ(w.movingAtOwnTick, std::vector<bool>{true});
}

TEST(OrdersOverTicks, APathPushesAMovePerPointAndEndsAfterTheLast) {
    MovementRun run(OPEN);
    Mover& m = run.add("mover", 100, 100, {{"velocity", 4}, {"tickMod", 1}});
    std::vector<std::pair<double, double>> reached;
    const std::vector<map::MapPoint> points{{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    m.setOrder(pathOf(T::PATH, points, std::nullopt));
    // The condition is asked before each frame and doubles as the observer: it records what it
    // sees and then says whether to stop.
    run.stepUntil([&] {
        const Order* top = m.getCurrentOrder();
        // A MOVE counts once its first run is over, that is, when the mover has set out for the
        // point and not when it gets there.
        if (top && top->type == T::MOVE && !top->firstRun) {
            EXPECT_TRUE(m.stopOnMoveComplete);
            // The same MOVE is seen over many frames, so a point is recorded only when it differs
            // from the last one.
            if (reached.empty() || reached.back() != std::pair{*top->x, *top->y}) reached.push_back({*top->x, *top->y});
        }
        return !m.hasOrders();
    });
    EXPECT_EQ(reached, (std::vector<std::pair<double, double>>{{100, 100}, {300, 100}, {300, 300}, {100, 300}}));
    // Walks may end short of or beyond the exact point, so the final place is checked to within 40
    // px.
    EXPECT_NEAR(m.x, 100, 40);
    EXPECT_NEAR(m.y, 300, 40);
}

TEST(OrdersOverTicks, APatrolFromTheMapVisitsTheSecondPointFirstAndWrapsForEver) {
    MovementRun run(OPEN);
    Mover& m = run.add("mover", 100, 100, {{"velocity", 6}, {"tickMod", 1}});
    m.setOrder(pathOf(T::PATROL, {{100, 100}, {300, 100}, {300, 300}}, 1));
    std::vector<double> visits;
    // Empty at first, so the first MOVE differs from them whatever its point is.
    std::optional<double> lastY, lastX;
    run.stepUntil([&] {
        const Order* top = m.getCurrentOrder();
        if (top && top->type == T::MOVE && (top->x != lastX || top->y != lastY)) {
            // Packs both coordinates into one number: 300, 100 becomes 300100.
            visits.push_back(*top->x * 1000 + *top->y);
            lastX = top->x;
            lastY = top->y;
        }
        // A PATROL does not end by itself, so the run is cut off here. Five visits reach the
        // second and third points, wrap to the first and go on to the third again.
        return visits.size() >= 5;
    });
    EXPECT_EQ(visits, (std::vector<double>{300100, 300300, 100100, 300100, 300300}));
    EXPECT_EQ(m.getNthOrder(1)->type, T::PATROL);
}

TEST(OrdersOverTicks, PushersInPositionMoveTheTargetTillItIsInPlace) {
    MovementRun run(OPEN);
    Crate& crate = run.add<Crate>("pushable", 400, 200);
    // The crate adds up the distance of its pushes and is in place at 40 px.
    crate.goal = 40;
    Mover& a = run.add("mover", 300, 200, {{"velocity", 2}, {"tickMod", 1}});  // west of it: walks there first
    // The crate's west side is at 400 - 32 = 368, so this mover is 18 px from it and level with
    // the crate, while the other is 68 px away.
    Mover& b = run.add("mover", 350, 180, {{"velocity", 2}, {"tickMod", 1}});  // in position already
    for (Mover* pusher : {&a, &b}) {
        Order o = order(T::PUSH);
        o.target = crate.handle();
        pusher->setOrder(o);
    }
    run.stepUntil([&] { return !a.hasOrders() && !b.hasOrders(); }, 600);
    EXPECT_TRUE(crate.inFinalPosition());
    // The exact count shows that two pushers do not overshoot: once the tenth push has put the
    // crate in place, neither adds another.
    EXPECT_EQ(crate.pushes.size(), 10u) << "4 px a push, 40 px to go";
    EXPECT_FALSE(a.hasOrders());
    EXPECT_FALSE(b.hasOrders());
}

TEST(OrdersOverTicks, TheDeadRunNoOrders) {
    MovementRun run(OPEN);
    Mover& m = run.add("mover", 100, 100, {{"tickMod", 1}});
    m.alive = false;
    Order o = order(T::MOVE);
    o.x = 300;
    o.y = 100;
    m.setOrder(o);
    // Thirty frames hold ten World ticks, so the order had many chances to be handled and was left
    // alone.
    run.step(30);
    ASSERT_TRUE(m.hasOrders());
    EXPECT_TRUE(m.getCurrentOrder()->firstRun);
    EXPECT_FALSE(m.move().isMoving());
    m.alive = true;
    // Six frames are two ticks. The kept first run is what lets the MOVE set out now.
    run.step(6);
    EXPECT_TRUE(m.move().isMoving()) << "alive again: the order runs";
}

}  // namespace
