// The melee Vido Enthusiast: its bite, and how it finds, chases and bites the hero.
#include "scripts/entities/mob01_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/ai/bad_guy.h"
#include "scripts/engine/self_propelled.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using entities::Mob01Entity;
using Enums::OrderType;
namespace World = engine::World;

TEST(Mob01Entity, ABiteCostsTheTargetOnePointAndTheBiterFourWhileItHasFiftyOrMore) {
    CharacterRun run(true);
    run.init();
    struct Case {
        double own, x;
        double ownAfter, heroAfter;
    };
    // Behind the wall (x 1280 to 1344) the hero is out of sight and nothing happens.
    const Case cases[] = {{52, 1000, 48, 99}, {50, 1000, 46, 99}, {48, 1000, 48, 99}, {52, 1600, 52, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " hit points, at x " << c.x);
        Entity& hero = run.make("player-01", 1100, 400);
        auto& mob = run.make<Mob01Entity>("mob-01", c.x, 400);
        mob.damageable()->hps = c.own;
        mob.doAttack(hero);
        EXPECT_EQ(mob.damageable()->hps, c.ownAfter);
        EXPECT_EQ(hero.damageable()->hps, c.heroAfter);
        // Eating itself fatter names no shooter: it starts no attack.
        EXPECT_FALSE(mob.hasOrders());
        World::unregisterEntity(mob);
        World::unregisterEntity(hero);
    }
}

// Every tick it bites while the hero touches its 40 px circle: a Vido Enthusiast of 100 hit points
// is down to 48 after 13 bites and goes on biting at that.
TEST(Mob01Entity, FindsChasesAndBitesTheHeroItSees) {
    CharacterRun run;
    run.init();
    Entity& hero = run.make("player-01", 900, 500);
    auto& mob = run.make<Mob01Entity>("mob-01", 600, 500);
    run.ticks(2);
    const engine::Order* top = mob.getCurrentOrder();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->type, OrderType::ATTACK);
    EXPECT_EQ(top->target, hero.handle());
    EXPECT_NEAR(mob.movement()->getMaxVelocity(), 4.8, 1e-9);  // the attack's speed-up
    EXPECT_TRUE(mob.movement()->isMoving());
    ASSERT_TRUE(run.ticksUntil([&] { return hero.damageable()->hps < 100; }, 40)) << "the mob never reached the hero";
    const double bitten = hero.damageable()->hps;
    run.ticks(20);
    EXPECT_EQ(mob.damageable()->hps, 48);
    EXPECT_LE(hero.damageable()->hps, bitten - 19);
    EXPECT_NEAR(hero.x - mob.x, 0, 60);
}

}  // namespace
