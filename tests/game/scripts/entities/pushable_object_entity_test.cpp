// Pushable objects: pushed by walkers, grabbable, a barrier to flying things only when unflyable,
// hurt only when destructable, vanishing at death and leaving the World 50 ticks later.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/pushable_object_entity.h"
#include "scripts/sprites/pushable_object_sprite.h"

namespace {

using namespace proptest;
using entities::PushableObjectEntity;

engine::SpriteParams tileLook() {
    engine::SpriteParams look;
    look.children.push_back({worldtest::Dot::defaults({}).children.front().component, std::nullopt, std::nullopt});
    return look;
}

class Pushables : public testing::Test {
protected:
    Pushables() { world.init(); }
    // Map properties go in nested under "mapProperties", as the entity reads them, while the
    // radius is a direct value. By default each crate lands on the same spot, so a test that runs
    // ticks with several should place them apart.
    PushableObjectEntity& crate(Value properties = Value::object(), double x = 600, double y = 600) {
        return world.add<PushableObjectEntity>("pushable-object", x, y, {{"radius", 30}, {"mapProperties", std::move(properties)}}, tileLook());
    }
    PropWorld world;
};

TEST_F(Pushables, AWalkerPushesItAlongAndTheGrabberMayTakeIt) {
    PushableObjectEntity& box = crate();
    EXPECT_TRUE(box.isGrabbable);
    EXPECT_EQ(box.bodies.bodyType, std::nullopt);  // dynamic
    Entity& walker = world.add("figure", 540, 600, {{"walks", true}, {"velocity", 3}, {"solid", true}});
    walker.movement()->startMoving(1, 0, true);
    world.ticks(20);
    // The crate starts at 600, so it must travel more than 50 px. The 15 px allowed on y leave
    // room for a push that is slightly off centre.
    EXPECT_GT(box.x, 650);
    EXPECT_NEAR(box.y, 600, 15);
}

// One row of the barrier table: the properties given, the number of physics bodies expected, and
// the bounce of the third body, which is not read when only two are expected.
struct BarrierCase {
    Value properties;
    std::size_t bodies;
    double flyingBounce;
};

// Pushables is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PushableBarriers : public Pushables, public testing::WithParamInterface<BarrierCase> {};

TEST_P(PushableBarriers, OnlyAnUnflyableObjectStopsFlyingThings) {
    const PushableObjectEntity& box = crate(GetParam().properties);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(box.bodies.physicsBodies.size(), GetParam().bodies);
    EXPECT_EQ(box.bodies.physicsBodies[0].collisionGroup, std::optional<std::string>(Enums::CollisionGroups::HITBOX));
    EXPECT_EQ(box.bodies.physicsBodies[0].density, std::optional<double>(1.25));
    // The third body exists only for unflyable objects, so index 2 would be out of range in the
    // other cases.
    if (GetParam().bodies < 3) return;
    EXPECT_EQ(box.bodies.physicsBodies[2].collisionGroup, std::optional<std::string>(Enums::CollisionGroups::UNFLYABLE));
    EXPECT_EQ(box.bodies.physicsBodies[2].bounce, GetParam().flyingBounce);
}

// A missing flag and an explicit false must give the same two bodies. With the flag set, the
// bounce is 1.1 unless the map gives its own, here 0.4.
INSTANTIATE_TEST_SUITE_P(Cases, PushableBarriers,
                         testing::Values(BarrierCase{Value::object(), 2, 0}, BarrierCase{{{"unflyable", false}}, 2, 0},
                                         BarrierCase{{{"unflyable", true}}, 3, 1.1},
                                         BarrierCase{{{"unflyable", true}, {"flyingBounce", 0.4}}, 3, 0.4}));

TEST_F(Pushables, ADestructableObjectDiesOfItsHitPointsVanishesAndLeavesLater) {
    PushableObjectEntity& box = crate({{"destructable", true}, {"hps", 50}});
    EXPECT_TRUE(box.isCategory({Enums::EntityCategory::DESTRUCTABLE}));
    // The handle is taken while the crate exists, since the reference must not be used once the
    // World has dropped it; resolving the handle then gives null.
    const EntityHandle handle = box.handle();
    box.damageable()->applyDamage(25);
    // The sprite's state is read after a tick, which lets it follow the damage. The first hit
    // leaves 25 of 50 hit points and the second leaves none.
    world.ticks(1);
    EXPECT_EQ(World::getSprite(box.worldIndex)->currentState(), std::optional<std::string>("1"));
    box.damageable()->applyDamage(25);
    world.ticks(1);
    EXPECT_TRUE(box.hasState("dead"));
    EXPECT_EQ(World::getSprite(box.worldIndex)->currentState(), std::optional<std::string>("0"));
    // One tick has passed since the fatal hit, so this reaches 46, short of the 50 for which the
    // dead crate stays. The next ten reach 56, past them.
    world.ticks(45);
    EXPECT_NE(World::resolve(handle), nullptr);
    world.ticks(10);
    EXPECT_EQ(World::resolve(handle), nullptr);
}

// A crate tile placed as a pushable object brings its tile's untyped properties, where the flag
// is the text "true"; an explicit false leaves the object whole.
TEST_F(Pushables, TheDestructableFlagCountsWhenGivenAsTextAndNotWhenFalse) {
    // No tick runs here, so it does not matter that both crates stand in the same place.
    EXPECT_TRUE(crate({{"destructable", "true"}, {"hps", 60}}).isCategory({Enums::EntityCategory::DESTRUCTABLE}));
    EXPECT_FALSE(crate({{"destructable", false}, {"hps", 60}}).isCategory({Enums::EntityCategory::DESTRUCTABLE}));
}

TEST_F(Pushables, WithoutDestructableNoDamageReachesItWhateverTheMapsHitPoints) {
    PushableObjectEntity& box = crate({{"hps", 50}});
    // The damage is ten times the hit points given, so a crate that took any of it would be dead.
    // The call itself also reports that nothing was dealt.
    EXPECT_FALSE(box.damageable()->applyDamage(500));
    world.ticks(3);
    // An unset answer counts as not alive, so it fails the check too.
    EXPECT_TRUE(box.isAlive().value_or(false));
    EXPECT_FALSE(box.isCategory({Enums::EntityCategory::DESTRUCTABLE}));
}

TEST(PushableLooks, APushableOrPickupableSpriteNeedsChildren) {
    PropWorld world;
    world.init();
    for (const auto& [kind, message] : {std::pair{"pushable-object", "Pushable Objects need to be passed children."},
                                        {"pickupable-object", "Pickupable Objects need to be passed children."}}) {
        try {
            world.add(kind, 100, 100, {{"callbackName", "x"}, {"radius", 5}});
            // Reached only if the add did not throw; without it, a kind that accepted a missing
            // look would pass unnoticed.
            ADD_FAILURE() << kind;
        } catch (const std::logic_error& e) {
            // Compares the text, where EXPECT_EQ would compare two pointers. An exception of
            // another type leaves the loop and fails the test.
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
