// The map's objects become what their types name, with the tile map's parameters for each kind
// winning; swarms are collected hidden and released one after another.
#include <gtest/gtest.h>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace worldtest;
namespace World = engine::World;
using utils::Value;

// The points count from the object's own position, in map units that are doubled into pixels. For
// an object at 100, 100 the third point is (100 + 32) * 2 = 264, (100 + 48) * 2 = 296, the value
// the test of the orders reads.
Value withPolyline(Value object) {
    object["polyline"] = Value::array({{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}, {{"x", 32}, {"y", 48}}});
    return object;
}

// The order of this list matters. Guard's path order stands before Guard and its patrol order
// after, so an order is met on both sides of its entity. The fixture also changes two entries by
// index, so an object inserted ahead of them shifts those indexes.
Value testObjects() {
    return Value::array({
        withPolyline(object("", "order.path.Guard", 100, 100)),
        object("Guard", "entity", 60, 70,
               {{"entityName", "walker"}, {"property.speed[n]", "9"}, {"property.hps[n]", "4"}, {"property.x[n]", "1"},
                {"entityGroup", "wave1"}}),
        withPolyline(object("", "order.patrol.Guard", 100, 100)),
        object("Scout", "", 90, 70, {{"entityName", "walker"}, {"entityGroup", "wave1"}}),
        object("", "objectives.x", 0, 0),
        withPolyline(object("route", "pathway", 10, 20)),
        object("trigger", "swarmTrigger.s1", 200, 200, {{"entityName", "swarm-trigger"}}),
        object("area", "swarm.s1", 220, 200),
        object("gate", "switched.gate1", 300, 300, {{"entityName", "walker"}}),
        object("spot", "point", 50, 100),
        object("intro", "camera.path.intro", 0, 0),
        object("car", "callback.destroyCar", 400, 100),
        object("odd", "mystery", 0, 0),
        object("box", "object.pushable", 500, 100),
        object("", "order.wander.Scout", 10, 10, {{"minWait[n]", "3"}}),
    });
}

class WorldMapObjects : public testing::Test {
protected:
    // The tile map's property for the kind is the text "3", and the [n] suffix makes it the number
    // 3. The World is complete before a test body starts.
    WorldMapObjects() : run(objects(), {{"walker.speed[n]", "3"}}) { run.init(); }
    // Static because its result is an argument of run's constructor, needed before run exists.
    // Indexes 13 and 9 are box and spot, counted from 0.
    static Value objects() {
        Value all = testObjects();
        all[13]["gid"] = 8;  // the gem tile
        all[9]["width"] = 32;  // the point: 64 by 32 map units at 100, 200
        return all;
    }
    WorldRun run;
};

TEST_F(WorldMapObjects, TheKindsPropertiesWinThenTheObjectsOwnThenItsPropertyKeys) {
    Entity* guard = run.named("Guard");
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->params["speed"], 3);  // the map's for the kind beats the object's 9
    EXPECT_EQ(guard->params["hps"], 4);
    EXPECT_EQ(guard->x, 120);  // the object's position beats its property key
    EXPECT_EQ(guard->mapName, std::optional<std::string>("Guard"));
    EXPECT_EQ(guard->entityGroup, std::optional<std::string>("wave1"));
    // Entities built from code follow the same rule: the map's 3 replaces the speed 1 given here,
    // while colour, which the map does not name for walkers, passes through.
    EntityParams code;
    code.values = {{"speed", 1}, {"colour", "red"}};
    auto built = World::constructEntity("walker", std::move(code));
    EXPECT_EQ(built->params["speed"], 3);
    EXPECT_EQ(built->params["colour"], "red");
    auto beacon = World::constructEntity("beacon", EntityParams{{{"speed", 1}}, {}});
    EXPECT_EQ(beacon->params["speed"], 1);  // no map properties for that kind
}

TEST_F(WorldMapObjects, OrdersWaitForTheirEntityAndArriveInTheMapsOrder) {
    Entity* guard = run.named("Guard");
    ASSERT_EQ(guard->orders.size(), 2u);
    EXPECT_EQ(guard->getCurrentOrder()->type, Enums::OrderType::PATH);  // the first read is the top
    EXPECT_EQ(guard->getNthOrder(1)->type, Enums::OrderType::PATROL);
    EXPECT_EQ(guard->getCurrentOrder()->currentIndex, 1);
    EXPECT_EQ(guard->getCurrentOrder()->path->at(2), (map::MapPoint{264, 296}));
    // The wander box is the object's rectangle in pixels: 10 doubled gives minX 20, and maxX lies
    // 32 px further on.
    const engine::Order* wander = run.named("Scout")->getCurrentOrder();
    ASSERT_NE(wander, nullptr);
    EXPECT_EQ(wander->type, Enums::OrderType::WANDER);
    EXPECT_EQ(wander->minX, 20);
    EXPECT_EQ(wander->maxX, 52);
    EXPECT_EQ(wander->minWait, 3);
    EXPECT_FALSE(wander->maxWait);
    // The comparison depends on order: the group lists its members as the objects list does, Guard
    // before Scout.
    const auto* group = World::getEntitiesByGroup("wave1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(*group, (std::vector<engine::EntityHandle>{World::getEntityByMapName("Guard"), World::getEntityByMapName("Scout")}));
}

TEST_F(WorldMapObjects, EachTypeBecomesWhatItNames) {
    // A point stands for the centre of its rectangle: 100 + 64 / 2 = 132 and 200 + 32 / 2 = 216.
    EXPECT_EQ(World::getCoordinatesByMapName("spot"), (map::MapPoint{132, 216}));
    ASSERT_NE(World::getPathByMapName("route"), nullptr);  // "pathway" begins with "path"
    EXPECT_EQ(World::getPathByMapName("route")->size(), 3u);
    // A saved object is found by its whole type split at the dots. A shorter prefix, or no parts,
    // gives null and not some object beneath it.
    const map::MapObject* intro = World::getSavedObject({"camera", "path", "intro"});
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->mapName, "intro");
    EXPECT_EQ(World::getSavedObject({"camera", "path"}), nullptr);
    EXPECT_EQ(World::getSavedObject({}), nullptr);

    // The trigger's kind comes from its entityName; the area has none, so its type alone picks the
    // kind. In both, the part of the type after the dot becomes swarmName.
    EXPECT_EQ(run.named("trigger")->name, "swarm-trigger");
    EXPECT_EQ(run.named("trigger")->params["swarmName"], "s1");
    EXPECT_EQ(run.named("area")->name, "swarm-area");
    EXPECT_EQ(run.named("area")->params["swarmName"], "s1");
    EXPECT_EQ(run.named("car")->name, "callback-area");
    // Unlike a swarm's name, the callback's name keeps the whole type, prefix included. The lookup
    // by "car" works although the entity's own mapName stays unset.
    EXPECT_EQ(run.named("car")->params["callbackName"], "callback.destroyCar");
    EXPECT_FALSE(run.named("car")->mapName);
    Entity* box = run.named("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "pushable-object");
    Sprite* boxSprite = World::getSprite(box->worldIndex);
    ASSERT_NE(boxSprite, nullptr);
    EXPECT_EQ(boxSprite->getComposite()->children().size(), 3u);  // its circle, the tile picture, the rotatables

    // An unknown type does not stop init(), which has already returned in the fixture. It leaves a
    // log line, searched for by substring since other text may surround it.
    bool warned = false;
    for (const std::string& line : run.folders.folders.logLines())
        warned = warned || line.find("Unhandled map object with type [mystery].") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(WorldMapObjects, ASwitchedEntityHearsItsSwitchUntilTheWorldEnds) {
    Walker* gate = run.named<Walker>("gate");
    ASSERT_NE(gate, nullptr);
    auto& bus = utils::EventBus::shared();
    // The result is checked with no step in between, so the hooks must run inside fire(). Of the
    // four events one has no hook and one belongs to another switch, which leaves two, in firing
    // order.
    bus.fire("switch.gate1.up");
    bus.fire("switch.gate1.down");  // a hook the walker lacks
    bus.fire("switch.gate1.triggered");
    bus.fire("switch.gate2.up");
    EXPECT_EQ(gate->switches, (std::vector<std::string>{"up", "triggered"}));
    // Nothing fired reset, yet the gate listens for it too. The bus is shared, so a listener that
    // outlived the World could be called during a later test.
    EXPECT_EQ(bus.listenerCount("switch.gate1.reset"), 1u);
    World::destroy();
    EXPECT_EQ(bus.listenerCount("switch.gate1.reset"), 0u);
}

TEST(WorldMapObjectLookup, AKindTheObjectsNeedMissingFromTheLookupIsAnAssertion) {
    // Constructing the run does not start the World, so the parameters can be assembled by hand
    // and one kind removed before init().
    WorldRun run(Value::array({object("car", "callback.x", 0, 0)}));
    engine::WorldParams p;
    p.tileMap = run.tileMap.get();
    p.entityTypes = testLookup();
    p.entityTypes.erase("callback-area");
    try {
        World::init(std::move(p));
        FAIL();
    } catch (const std::logic_error& e) {
        // std::logic_error is also the base of std::invalid_argument, so the text, not the type,
        // tells this failure from a bad parameter.
        EXPECT_STREQ(e.what(), "The Entity type CALLBACK_AREA must be registered in the entityTypeLookup.");
    }
}

TEST(WorldMapObjectLookup, AParameterOfTheWrongKindNamesTheFileTheObjectAndTheField) {
    // Without the [n] suffix the value stays the text "fast", which the field cannot take. The
    // constructor accepts the object; the error comes out of init().
    WorldRun run(Value::array({object("Guard", "entity", 0, 0, {{"entityName", "walker"}, {"property.tickMod", "fast"}})}));
    try {
        run.init();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "world.json: the object [Guard] of type [entity]: The entity parameter [tickMod] cannot be fast.");
    }
}

class Swarms : public testing::Test {
protected:
    Swarms() { run.init(); }
    WorldRun run;
};

TEST_F(Swarms, HideModKeepsEveryKthMemberInSight) {
    // Counted from 0, member i stays in sight when i is a multiple of hideMod: with 4 these are 0,
    // 4 and 8. The value 0 hides all nine, so it needs a case of its own and cannot serve as a
    // divisor.
    const struct {
        int hideMod;
        std::vector<bool> visible;
    } cases[] = {{4, {true, false, false, false, true, false, false, false, true}},
                 {1, std::vector<bool>(9, true)},
                 {0, std::vector<bool>(9, false)}};
    for (const auto& c : cases) {
        std::vector<bool> visible;
        for (int i = 0; i < 9; ++i) {
            auto handle = run.add("walker", 100 + 10 * i, 100);
            // The name differs per case so that each one counts from an empty swarm; nine earlier
            // members would shift which ones stay in sight.
            World::addToSwarm("bees" + std::to_string(c.hideMod), *run.entity(handle), c.hideMod);
            // In sight means both ticking and drawn, so a member with just one of the two counts
            // as hidden.
            visible.push_back(!run.entity(handle)->disableTicks && World::getSprite(handle.worldIndex)->getComposite()->isVisible());
        }
        EXPECT_EQ(visible, c.visible) << c.hideMod;
    }
}

TEST_F(Swarms, AReleaseGivesEachMemberItsOwnOrderOneIntervalApart) {
    const auto hero = run.add("walker", 600, 600, {{"categories", {"hero"}}});
    std::vector<engine::EntityHandle> members;
    for (int i = 0; i < 4; ++i) {
        members.push_back(run.add("walker", 100 + 30 * i, 100));
        World::addToSwarm("s1", *run.entity(members.back()), 0);
    }
    // The slots lie 75 ms apart, at 75, 150, 225 and 300 ms. The one at 150 passes unused, and the
    // third member is not moved up into it.
    World::unregisterEntity(*run.entity(members[1]));  // skipped, but keeps its place in the timing
    World::unleashSwarm({.swarmName = "s1", .target = hero});
    Entity& first = *run.entity(members[0]);
    EXPECT_FALSE(first.disableTicks);  // shown at once
    // Culling is held off between the showing and the order, and allowed again once the order
    // arrives, as checked further down.
    EXPECT_FALSE(first.cullable);
    EXPECT_FALSE(first.hasOrders());
    run.step(3);  // 100 ms: the first (75 ms) has its order
    ASSERT_TRUE(first.hasOrders());
    EXPECT_EQ(first.getCurrentOrder()->type, Enums::OrderType::ATTACK);
    EXPECT_EQ(first.getCurrentOrder()->target, hero);
    EXPECT_EQ(first.getCurrentOrder()->relentless, std::optional<bool>(true));
    EXPECT_FALSE(first.getCurrentOrder()->cancelWhenUnreachable);
    EXPECT_TRUE(first.cullable);
    EXPECT_FALSE(run.entity(members[2])->hasOrders());  // due at 225 ms
    run.step(4);  // 233 ms
    EXPECT_TRUE(run.entity(members[2])->hasOrders());
    EXPECT_FALSE(run.entity(members[3])->hasOrders());
    // Ten frames in all make 333 ms, past the last slot at 300 ms.
    run.step(3);
    EXPECT_TRUE(run.entity(members[3])->hasOrders());
    // Handling writes into an order, its firstRun for one, so members sharing a single order would
    // disturb each other.
    EXPECT_NE(first.getCurrentOrder(), run.entity(members[3])->getCurrentOrder());
}

TEST_F(Swarms, AReleaseWithoutOrderOrLivingTargetOnlyShowsAndAReleaseCutShortByDestroyEndsWithTheWorld) {
    const auto gone = run.add("walker", 600, 600);
    World::unregisterEntity(*run.entity(gone));
    const auto member = run.add("walker", 100, 100);
    World::addToSwarm("s2", *run.entity(member), 0);
    World::unleashSwarm({.swarmName = "s2", .target = gone});
    // No member ever joined this swarm; the call has to return without effect.
    World::unleashSwarm({.swarmName = "nobody"});
    // Six frames are 200 ms, well past the 75 ms at which an order would have come.
    run.step(6);
    EXPECT_FALSE(run.entity(member)->disableTicks);
    EXPECT_FALSE(run.entity(member)->hasOrders());

    platform::Timers& timers = run.harness.runtime().timers();
    const auto hero = run.add("walker", 600, 600, {{"categories", {"hero"}}});
    const std::size_t before = timers.activeCount();
    World::unleashSwarm({.swarmName = "s2", .interval = 500, .target = hero});
    // The release waits on one timer, and with an interval of 500 ms its first slot is still ahead
    // when the World is destroyed.
    EXPECT_EQ(timers.activeCount(), before + 1);
    World::destroy();
    EXPECT_LT(timers.activeCount(), before + 1);
    // These 667 ms run past the 500 ms slot, so a callback left behind would be called with no
    // World there.
    run.step(20);
}

}  // namespace
