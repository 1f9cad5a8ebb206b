// Swarm areas gather the enemies placed in them in the level's first ticks, hiding all but every
// hideMod-th; a swarm trigger releases the swarm once (or at each arrival) at whoever walked in,
// or at the shooter of a shot, each member receiving its attack one interval after the last.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/entities/swarm_area_entity.h"
#include "scripts/entities/swarm_trigger_entity.h"

namespace {

using namespace proptest;
using entities::SwarmAreaEntity;
using entities::SwarmTriggerEntity;

class SwarmAreasAndTriggers : public testing::Test {
protected:
    // Nine enemies in the area at (400, 400) to (700, 700), and the trigger at (1200, 400).
    void start(Value areaProperties = Value::object(), Value triggerProperties = Value::object()) {
        world.init();
        for (int i = 0; i < 9; ++i)
            members.push_back(&world.add("figure", 420 + 30 * i, 500, {{"category", "enemy"}, {"walks", true}, {"life", true}}));
        gatherer = &world.area<SwarmAreaEntity>("swarm-area", 400, 400, 300, 300, std::move(areaProperties), {{"swarmName", "bees"}});
        trigger = world.area<SwarmTriggerEntity>("swarm-trigger", 1200, 400, 200, 200, std::move(triggerProperties), {{"swarmName", "bees"}})
                      .handle();
        hero = &world.add("figure", 100, 100);
    }
    std::vector<bool> hidden() const {
        std::vector<bool> flags;
        for (const Entity* member : members) flags.push_back(member->disableTicks);
        return flags;
    }
    int ordered() const {
        int count = 0;
        for (const Entity* member : members) count += member->hasOrders();
        return count;
    }

    PropWorld world;
    std::vector<Entity*> members;
    SwarmAreaEntity* gatherer = nullptr;
    // The World drops a used trigger.
    EntityHandle trigger;
    bool armed() const {
        const Entity* t = World::resolve(trigger);
        return t && t->exists();
    }
    Entity* hero = nullptr;
};

TEST_F(SwarmAreasAndTriggers, TheAreaHidesAllButEveryFourthAndLeavesAfterItsLifetime) {
    start();
    world.ticks(2);
    EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true, true, false, true, true, true, false}));
    const EntityHandle area = gatherer->handle();
    world.ticks(3);
    const Entity* left = World::resolve(area);  // the World may have dropped it already
    EXPECT_TRUE(!left || !left->exists());
}

struct HideCase {
    int hideMod;
    std::vector<bool> hidden;
};

class SwarmHiding : public SwarmAreasAndTriggers, public testing::WithParamInterface<HideCase> {};

TEST_P(SwarmHiding, EveryHideModthMemberStaysInSight) {
    start({{"hideMod", GetParam().hideMod}});
    world.ticks(3);
    EXPECT_EQ(hidden(), GetParam().hidden);
}

const bool T = true, F = false;
INSTANTIATE_TEST_SUITE_P(Cases, SwarmHiding,
                         testing::Values(HideCase{1, std::vector<bool>(9, F)}, HideCase{0, std::vector<bool>(9, T)},
                                         HideCase{3, {F, T, T, F, T, T, F, T, T}}));

TEST_F(SwarmAreasAndTriggers, TheTriggerReleasesTheSwarmOnceMemberByMemberAtTheHero) {
    start();
    world.ticks(3);
    PropWorld::place(*hero, 1300, 500);
    int frames = 0;
    while (armed() && frames < 30) {
        world.run.step();
        ++frames;
    }
    ASSERT_FALSE(armed());
    const auto* used = dynamic_cast<SwarmTriggerEntity*>(World::resolve(trigger));  // dropped at its next tick
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->triggered);
    EXPECT_EQ(hidden(), std::vector<bool>(9, false));  // all shown at once
    EXPECT_EQ(ordered(), 0);
    std::vector<int> orderedBy;
    for (int f = 0; f < 24; ++f) {  // 800 ms
        world.run.step();
        orderedBy.push_back(ordered());
    }
    EXPECT_LE(orderedBy[1], 1);        // by 67 ms: no more than the first
    EXPECT_LE(orderedBy[10], 5);       // by 367 ms: at most 4 (300 ms) and the one due
    EXPECT_EQ(orderedBy.back(), 9);    // 675 ms: every member
    for (const Entity* member : members) {
        const engine::Order& attack = member->orders.front();
        EXPECT_EQ(attack.type, Enums::OrderType::ATTACK);
        EXPECT_EQ(attack.target, hero->handle());
        EXPECT_EQ(attack.relentless, std::optional<bool>(true));
    }
}

TEST_F(SwarmAreasAndTriggers, ATriggerThatIsNotSingleUseReleasesAgainAtEachArrival) {
    start(Value::object(), {{"singleUse", false}});
    world.ticks(3);
    PropWorld::place(*hero, 1300, 500);
    world.ticks(2);
    world.ticks(10);
    EXPECT_TRUE(armed());
    Entity& second = world.add("figure", 1300, 500);
    world.ticks(2);
    world.ticks(10);
    EXPECT_EQ(members.front()->orders.front().target, second.handle());
}

TEST_F(SwarmAreasAndTriggers, AShotReleasesTheSwarmAtItsShooterAndAShotWithoutOneDoesNothing) {
    start(Value::object(), {{"filter", "projectile"}});
    world.ticks(3);
    world.add("dart", 1300, 500);
    world.ticks(4);
    EXPECT_TRUE(armed());
    Entity& shot = world.add("dart", 1250, 450);
    shot.firingEntity = hero->handle();
    world.ticks(2);
    world.ticks(10);
    EXPECT_FALSE(armed());
    EXPECT_EQ(members.front()->orders.front().target, hero->handle());
}

}  // namespace
