// Spawners make their kind on their own ticks, at a cooldown with seeded variance, within their
// three caps, and hand each spawn their orders, the last given on top.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/entities/spawner_entity.h"

namespace {

using namespace proptest;
using entities::SpawnerEntity;

// A spawner of walkers ("figure" with life) at (300, 300) with these map properties.
Value spawnerObject(const std::string& name, Value properties) {
    // Keys that begin with "spawned." describe the entity to be made, not the spawner. Values are
    // text as in the map, and a suffix such as [b] or [n] marks them as a flag or a number.
    properties["spawned.entityName"] = "figure";
    properties["spawned.life[b]"] = "true";
    // Map coordinates are half of world coordinates here, so 150 becomes 300.
    return worldtest::object(name, "entity", 150, 150, [&] {
        properties["entityName"] = "spawner";
        return properties;
    }());
}

class Spawners : public testing::Test {
protected:
    // Builds a World from the spawner's object followed by the others, then looks the spawner up
    // by its map name. ASSERT_NE needs a function that returns void, so the results are left in
    // world and spawner.
    void start(Value properties, Value more = Value::array()) {
        Value objects = Value::array({spawnerObject("spawner", std::move(properties))});
        for (auto& object : more) objects.push_back(object);
        world = std::make_unique<PropWorld>(objects);
        world->init();
        spawner = dynamic_cast<SpawnerEntity*>(World::resolve(World::getEntityByMapName("spawner")));
        ASSERT_NE(spawner, nullptr);
    }
    // The world ticks on which the spawns were made.
    std::vector<int> spawnTicks(int ticks) {
        // Collects the World's own tick numbers, found by comparing the count before and after
        // each tick. Two spawns within one tick would give a single entry.
        std::vector<int> made;
        for (int i = 0; i < ticks; ++i) {
            const int before = spawner->spawnedCount;
            world->ticks(1);
            if (spawner->spawnedCount > before) made.push_back(World::getCurrentTick());
        }
        return made;
    }
    // Throws if fewer spawns were made, and must only be asked for one that the World still holds.
    Entity& spawn(std::size_t i) { return *World::resolve(spawner->previouslySpawned.at(i)); }
    // A spawn the World has dropped resolves to null and is left out, as is a dead one that is
    // still lying there.
    int aliveSpawns() const {
        return static_cast<int>(std::count_if(spawner->previouslySpawned.begin(), spawner->previouslySpawned.end(),
                                              [](const EntityHandle& h) { return World::resolve(h) && World::resolve(h)->isAlive().value_or(false); }));
    }

    std::unique_ptr<PropWorld> world;
    // Points into the World and owns nothing, so it is valid only until world is reset or
    // replaced; start() sets it again.
    SpawnerEntity* spawner = nullptr;
};

TEST_F(Spawners, SpawnFromTheFifthTickThenEveryCooldownOnTheSpawnersOwnTicks) {
    start({{"cooldown[n]", "20"}});
    const std::vector<int> made = spawnTicks(70);
    // From tick 5 or 6, a cooldown of 20 gives spawns at 6, 26, 46 and 66, for example; the next
    // would fall after tick 70.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_GE(made[0], 5);
    EXPECT_LE(made[0], 6);  // the first of its two-tick beats at or after 5
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_EQ(made[i] - made[i - 1], 20);
    Entity& first = spawn(0);
    EXPECT_EQ(first.name, "figure");
    EXPECT_EQ(first.x, 300);
    EXPECT_EQ(first.layerName, std::optional<std::string>("Default"));  // the spawner's layer
    EXPECT_TRUE(first.isAlive().value_or(false));
}

TEST_F(Spawners, VarianceDrawsEachCooldownWithinItsBoundsAndASeedRepeatsThem) {
    auto gaps = [this] {
        start({{"cooldown[n]", "20"}, {"variance[n]", "6"}, {"delay[n]", "0"}});
        const std::vector<int> made = spawnTicks(200);
        std::vector<int> between;
        for (std::size_t i = 1; i < made.size(); ++i) between.push_back(made[i] - made[i - 1]);
        return between;
    };
    const std::vector<int> once = gaps();
    // Six gaps of at most 27 ticks take 162 of the 200, so that many must appear. Stopping here
    // also keeps the minimum and maximum below from reading an empty list.
    ASSERT_GE(once.size(), 6u);
    for (int gap : once) {
        EXPECT_GE(gap, 14);
        EXPECT_LE(gap, 27);  // 26 drawn, rounded up onto its beat
    }
    // Rounding onto a two-tick beat can make gaps differ by up to 2, so only a larger spread shows
    // that the cooldowns themselves vary.
    EXPECT_GT(*std::max_element(once.begin(), once.end()) - *std::min_element(once.begin(), once.end()), 2);
    // The old World must go first: the assignment in start() would build the new one while the old
    // still existed, and the two would overlap.
    world.reset();
    EXPECT_EQ(gaps(), once);
}

TEST_F(Spawners, TheLimitCapsSpawnsOverTheSpawnersLife) {
    start({{"cooldown[n]", "4"}, {"limit[n]", "3"}});
    world->ticks(10);
    // Removing the spawns made so far shows that the limit counts what was ever made, not what is
    // still there. The 60 ticks that follow would have room for many more at a cooldown of 4.
    for (const EntityHandle& made : spawner->previouslySpawned) World::unregisterEntity(*World::resolve(made));
    world->ticks(60);
    EXPECT_EQ(spawner->spawnedCount, 3);
}

TEST_F(Spawners, TheAliveCapReplacesOneDeadSpawnPerOpportunity) {
    start({{"cooldown[n]", "4"}, {"alive[n]", "2"}});
    world->ticks(30);
    EXPECT_EQ(spawner->spawnedCount, 2);
    for (std::size_t i = 0; i < 2; ++i) spawn(i).damageable()->applyDamage(1000);
    // Both spawns are dead but still in the World, and do not count against the alive cap. The
    // count must go from 2 to 4, one replacement for each.
    const int before = spawner->spawnedCount;
    for (int i = 0; i < 40; ++i) {
        // The cap is checked after every tick, since an overshoot in between would not show in the
        // final count.
        world->ticks(1);
        EXPECT_LE(aliveSpawns(), 2);
    }
    EXPECT_EQ(spawner->spawnedCount, before + 2);
    EXPECT_EQ(aliveSpawns(), 2);
}

TEST_F(Spawners, TheExistsCapCountsADeadSpawnUntilTheWorldRemovesIt) {
    start({{"cooldown[n]", "2"}, {"exists[n]", "2"}});
    world->ticks(20);
    ASSERT_EQ(spawner->spawnedCount, 2);
    spawn(0).damageable()->applyDamage(1000);
    // The spawn died at about tick 20, so after 40 more it still takes one of the two places.
    // Another 20 make 60, past its 50, and the free place is filled.
    world->ticks(40);
    EXPECT_EQ(spawner->spawnedCount, 2);  // the dead one lies on for 50 ticks
    world->ticks(20);
    EXPECT_EQ(spawner->spawnedCount, 3);
}

TEST_F(Spawners, ADisabledSpawnerWaitsAndSpawnsOnItsNextTickWhenEnabled) {
    start({{"cooldown[n]", "20"}});
    spawner->setEnabled(false);
    // 30 ticks are longer than both the starting delay and the cooldown, so once enabled the
    // spawner has nothing left to wait for and needs only its next two-tick beat.
    world->ticks(30);
    EXPECT_EQ(spawner->spawnedCount, 0);
    spawner->setEnabled(true);
    world->ticks(2);
    EXPECT_EQ(spawner->spawnedCount, 1);
}

TEST_F(Spawners, MapOrdersRunBeforeTheAttackOnTheNamedTargetTheLastGivenOnTop) {
    // The object's type names both the kind of order and the spawner it belongs to, by map name;
    // its own name stays empty.
    Value path = worldtest::object("", "order.path.spawner", 0, 0);
    path["polyline"] = Value::array({{{"x", 0}, {"y", 0}}, {{"x", 40}, {"y", 0}}});
    Value wander = worldtest::object("", "order.wander.spawner", 10, 10);
    start({{"attackTargetName", "Farmer"}}, Value::array({path, wander}));
    // Eight ticks pass the first spawn, at 5 or 6, and stop before a second.
    world->ticks(8);
    ASSERT_EQ(spawner->spawnedCount, 1);
    const Entity& made = spawn(0);
    // Orders form a stack with the top at the end: the attack was given first and lies at the
    // bottom, below the path and then the wander.
    ASSERT_EQ(made.orders.size(), 3u);
    EXPECT_EQ(made.orders[2].type, Enums::OrderType::WANDER);  // the top
    EXPECT_EQ(made.orders[1].type, Enums::OrderType::PATH);
    EXPECT_EQ(made.orders[1].currentIndex, 1);
    EXPECT_EQ(made.orders[0].type, Enums::OrderType::ATTACK);
    EXPECT_EQ(made.orders[0].targetName, std::optional<std::string>("Farmer"));
    EXPECT_EQ(made.orders[0].relentless, std::optional<bool>(true));
    EXPECT_TRUE(spawner->orders.empty());  // the spawner runs none itself
}

TEST_F(Spawners, AnUnmotivatedSpawnerNeverSpawns) {
    start({{"unmotivated[b]", "true"}});
    // Far beyond tick 6, by which a spawner without this flag has made its first.
    world->ticks(40);
    EXPECT_EQ(spawner->spawnedCount, 0);
}

}  // namespace
