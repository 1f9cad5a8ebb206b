// Gems: split from loot into values, tinted, sliding to their target beside the body, collected
// by a hero's hit box reaching their sensing circle and by nobody else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/engine/lootable.h"
#include "scripts/entities/gem_entity.h"
#include "scripts/services/loot.h"

namespace {

using namespace proptest;
using entities::GemEntity;

// Each test gets a fresh world that already records pickup events, since the constructor runs init
// and then listen before any gem exists. A test adds gems and figures, advances the world by
// ticks, then reads the recorded events and resolves handles to see which gems are left. The
// parameterised cases reuse the same fixture through a derived class.
class Gems : public testing::Test {
protected:
    Gems() {
        world.init();
        world.listen(GemEntity::PICKUP_EVENT);
    }
    // The value is written into the extra parameters last, so it replaces any "value" key already
    // in them.
    GemEntity& gem(double value, double x = 600, double y = 600, Value more = Value::object()) {
        more["value"] = value;
        return world.add<GemEntity>("gem", x, y, std::move(more));
    }
    PropWorld world;
};

TEST_F(Gems, EachValueHasItsColourAndAnyOtherValueIsRefused) {
    for (double value : {1.0, 5.0, 10.0, 100.0, 1000.0}) {
        const GemEntity& g = gem(value);
        EXPECT_EQ(g.rgb, *services::LootService::getGemColor(value));
        EXPECT_EQ(g.callbackName, "pickupLoot");
        EXPECT_TRUE(g.isCategory({Enums::EntityCategory::OBJECT}));
    }
    // Naming std::pair on the first entry fixes the element type, so the others can be plain
    // braces. A number that is no gem value gets one message; a missing value and a non-numeric
    // one share the other.
    for (const auto& [values, message] : {std::pair{Value{{"value", 7}}, "Invalid gem value"}, {Value::object(), "Gem objects must have a value"},
                                          {Value{{"value", "ten"}}, "Gem objects must have a value"}}) {
        try {
            EntityParams p;
            p.values = values;
            World::constructEntity("gem", std::move(p));
            // Reached only when construction did not throw; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(Gems, AGemSlidesToItsTargetBesideTheBodyAndStaysThere) {
    GemEntity& g = gem(5, 600, 600, {{"targetX", 680}});
    world.ticks(40);
    EXPECT_NEAR(g.x, 680, 20);
    EXPECT_NEAR(g.y, 600, 5);
    EXPECT_TRUE(g.exists());
}

struct TouchCase {
    const char* category;
    double distance;  // from the gem to the figure's centre
    bool collected;
};

class GemTouches : public Gems, public testing::WithParamInterface<TouchCase> {};

TEST_P(GemTouches, OnlyAHeroHitBoxInsideTheCircleCollectsIt) {
    const engine::EntityHandle g = gem(10).handle();
    const engine::EntityHandle someone = world.add("figure", 600 + GetParam().distance, 600, {{"category", GetParam().category}}).handle();
    world.ticks(3);
    // An assertion that ends the test here, because the reads of heard[0] below need an entry.
    ASSERT_EQ(world.heard.size(), GetParam().collected ? 1u : 0u);
    const Entity* left = World::resolve(g);  // a collected gem may be dropped already
    if (!GetParam().collected) {
        EXPECT_TRUE(left && left->exists());
        return;
    }
    EXPECT_EQ(world.heard[0].entity, someone);
    EXPECT_EQ(world.heard[0].source, g);
    EXPECT_TRUE(!left || !left->exists());
}

// The hero at 75 and at 85 brackets the reach; the ally at 20 and the enemy at 0 are well inside
// it, so only their category can keep the gem uncollected.
INSTANTIATE_TEST_SUITE_P(Cases, GemTouches,
                         testing::Values(TouchCase{"hero", 75, true}, TouchCase{"hero", 85, false}, TouchCase{"ally", 20, false},
                                         TouchCase{"enemy", 0, false}));

TEST_F(Gems, LootIsSplitIntoGemValuesThatTheHeroCollectsEachOnce) {
    Entity& hero = world.add("figure", 100, 100);
    // A quantity of 16 comes out as one gem each of 10, 5 and 1.
    Entity& loaded = world.add("target", 900, 900, {{"additionalLoot", Value::array({{{"probability", 1}, {"quantity", 16}, {"type", "gem"}}})}});
    loaded.damageable()->applyDamage(1000);
    std::vector<double> values;
    std::vector<EntityHandle> dropped;
    for (const EntityHandle& h : World::getEntitiesByCategory({"object"}))
        if (auto* g = dynamic_cast<GemEntity*>(World::resolve(h))) {
            values.push_back(g->value);
            dropped.push_back(h);
        }
    // Sorted so that the comparison does not depend on the order the category query returns.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<double>{1, 5, 10}));
    world.ticks(30);  // slid aside
    // Resolved without a null check: the hero is still over 1100 px away, so no gem has been
    // collected yet.
    for (const EntityHandle& h : dropped) EXPECT_GE(std::abs(World::resolve(h)->x - 900), 30);
    for (const EntityHandle& h : dropped) {
        const Entity* g = World::resolve(h);
        if (!g) continue;  // taken with a neighbour on its side
        PropWorld::place(hero, g->x, g->y + 16);
        world.ticks(2);
    }
    world.ticks(5);
    // Counted over the whole walk, as one stop may collect two gems.
    EXPECT_EQ(world.heard.size(), 3u);
    for (const Heard& h : world.heard) EXPECT_EQ(h.entity, hero.handle());
    for (const EntityHandle& h : dropped) EXPECT_EQ(World::resolve(h), nullptr);
}

}  // namespace
