// Pickupable map objects announce every allowed entity that touches them in a tick, by the map
// type's name, and leave the World; their circle and filter come from the map.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/entities/pickupable_object_entity.h"

namespace {

using namespace proptest;
using entities::PickupableObjectEntity;

struct PickupCase {
    Value properties;  // the object's map properties
    const char* category;
    // Measured east from the object's centre to the figure's; the figure's body has a radius of
    // 10, so the sensing circle must reach distance - 10 to touch it.
    double distance;
    bool taken;
};

class Pickups : public testing::TestWithParam<PickupCase> {};

TEST_P(Pickups, TheMapsCircleAndFilterDecideWhoTakesIt) {
    Value object = worldtest::object("apple", "object.pickupable.apple", 300, 300, GetParam().properties);
    object["gid"] = 8;
    PropWorld world(Value::array({object}));
    world.init();
    // This is shorter than the object's type, object.pickupable.apple: a listener on the leading
    // part hears the longer name.
    world.listen("object.pickupable");
    const EntityHandle apple = World::getEntityByMapName("apple");
    // The distance counts from where the entity really stands, not from the map's 300, 300. The
    // reference is read before the ticks, because a taken object leaves the World; later checks go
    // through the handle.
    const Entity& placed = *World::resolve(apple);
    Entity& someone = world.add("figure", placed.x + GetParam().distance, placed.y, {{"category", GetParam().category}});
    world.ticks(3);
    ASSERT_EQ(world.heard.size(), GetParam().taken ? 1u : 0u);
    if (GetParam().taken) {
        EXPECT_EQ(world.heard[0].entity, someone.handle());
        EXPECT_EQ(world.heard[0].source, apple);
    }
    world.ticks(2);
    EXPECT_EQ(World::resolve(apple) != nullptr, !GetParam().taken);
}

// Without properties a figure at 60 is taken and one at 90 is not, so with the figure's 10 the
// default radius is at least 50 and below 80. A radius of 120 reaches a figure up to 130 away.
INSTANTIATE_TEST_SUITE_P(Cases, Pickups,
                         testing::Values(PickupCase{Value::object(), "enemy", 60, true}, PickupCase{Value::object(), "hero", 90, false},
                                         PickupCase{{{"sensingRadius[n]", "120"}}, "hero", 120, true},
                                         PickupCase{{{"filter", "hero,ally"}}, "ally", 30, true},
                                         PickupCase{{{"filter", "hero,ally"}}, "enemy", 30, false}));

TEST(PickupsTogether, EveryEntityTouchingInOneTickGetsItsOwnEvent) {
    PropWorld world;
    world.init();
    world.listen("pie");
    engine::SpriteParams look;
    look.children.push_back({worldtest::Dot::defaults({}).children.front().component, std::nullopt, std::nullopt});
    world.add<PickupableObjectEntity>("pickupable-object", 500, 500, {{"callbackName", "pie.eaten"}, {"radius", 10}}, std::move(look));
    world.add("figure", 530, 500);
    world.add("figure", 470, 500, {{"category", "enemy"}});
    world.ticks(3);
    // Leaving at the first contact would give 1; repeating the events over the three ticks would
    // give more than 2.
    EXPECT_EQ(world.heard.size(), 2u);
}

TEST(PickupsSliding, AnObjectWithATargetMovesThereOnItsFirstTick) {
    PropWorld world;
    world.init();
    engine::SpriteParams look;
    look.children.push_back({worldtest::Dot::defaults({}).children.front().component, std::nullopt, std::nullopt});
    // With targetY alone the object keeps its x. No figure is added, so nothing picks it up during
    // the 40 ticks.
    auto& pie = world.add<PickupableObjectEntity>("pickupable-object", 500, 500,
                                                  {{"callbackName", "pie"}, {"radius", 10}, {"targetY", 600}}, std::move(look));
    world.ticks(40);
    EXPECT_NEAR(pie.y, 600, 20);
    EXPECT_NEAR(pie.x, 500, 5);
}

}  // namespace
