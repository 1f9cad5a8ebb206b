// The fire pit hurts and knocks back every hero and enemy touching it, then rests 10 ticks, so
// one that stays is hurt again 1.2 s later; a walker is left to roll to a stop.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/hurtful_object01_entity.h"

namespace {

using namespace proptest;
using entities::HurtfulObject01Entity;

class FirePit : public testing::Test {
protected:
    FirePit() {
        world.init();
        fire = &world.add<HurtfulObject01Entity>("hurtful-object-01", 800, 800);
    }
    double hps(const Entity& e) const { return e.damageable()->getHps(); }
    PropWorld world;
    HurtfulObject01Entity* fire = nullptr;
};

TEST_F(FirePit, ItsBoxIsFixedAndItCannotBeHurt) {
    EXPECT_EQ(fire->bodies.bodyType, std::optional<std::string>("static"));
    const auto& box = std::get<platform::BoxShape>(fire->bodies.physicsBodies.at(0).shape);
    EXPECT_EQ(box.halfWidth, 85);
    EXPECT_EQ(box.halfHeight, 60);
    EXPECT_FALSE(fire->damageable()->applyDamage(100));
}

TEST_F(FirePit, AHeroStayingAgainstItIsHurtEveryTwelveTicksAndPushedAway) {
    Entity& hero = world.add("figure", 800, 870, {{"life", true}});
    world.ticks(2);
    std::vector<int> hurtAt{World::getCurrentTick()};
    world.ticks(4);
    EXPECT_GT(hero.y, 880);  // knocked away, downward
    double last = hps(hero);
    for (int i = 0; i < 40; ++i) {
        PropWorld::place(hero, 800, 870);  // he keeps walking into it
        world.ticks(1);
        if (hps(hero) < last) hurtAt.push_back(World::getCurrentTick());
        last = hps(hero);
    }
    ASSERT_GE(hurtAt.size(), 4u);
    EXPECT_EQ(hps(hero), 100 - 25.0 * static_cast<double>(hurtAt.size()));
    for (std::size_t i = 1; i < hurtAt.size(); ++i) EXPECT_EQ(hurtAt[i] - hurtAt[i - 1], 12);
}

TEST_F(FirePit, TwoEnemiesTouchingInOneTickAreBothHurtAndAWalkerIsKnockedBackAndParalysed) {
    Entity& left = world.add("figure", 720, 800, {{"life", true}, {"category", "enemy"}, {"walks", true}});
    Entity& right = world.add("figure", 880, 800, {{"life", true}, {"category", "enemy"}});
    Entity& friendly = world.add("figure", 800, 735, {{"life", true}, {"category", "ally"}});
    world.ticks(3);
    EXPECT_EQ(hps(left), 75);
    EXPECT_EQ(hps(right), 75);
    EXPECT_EQ(hps(friendly), 100);  // not in its filter
    EXPECT_TRUE(left.movement()->movement.paralyzed);
    world.ticks(3);
    EXPECT_LT(left.x, 700);  // pushed away from the centre
    EXPECT_GT(right.x, 890);
}

}  // namespace
