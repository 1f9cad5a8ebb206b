// The fork throwers: one fork in the air at a time, the throw's start and speed, the heavier
// thrower's scatter, the return fire along a shot's line, and throwing at the hero it sees.
#include "scripts/entities/common/fork_thrower_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/mob04_entity.h"
#include "scripts/ai/bad_guy.h"
#include "scripts/utils/geometry.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using entities::ForkThrowerEntity;
using Enums::OrderType;
namespace World = engine::World;

// GoogleTest builds a fresh fixture for each test, so the forks recorded in run never carry over
// from one test to the next.
class ForkThrower : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    CharacterRun run;
};

TEST_F(ForkThrower, OneForkInTheAirAtATimeAndTenTicksOfRestAfterEach) {
    auto& thrower = run.make<ForkThrowerEntity>("mob-03", 600, 1100);
    thrower.fire(0);
    ASSERT_EQ(run.forks.size(), 1u);
    const utils::Value& fork = run.forks[0];
    // The fork starts 150 units from the thrower along the throw's angle: at 0 degrees that is 600
    // + 150 = 750 with y unchanged. At 90 degrees, further down, it is y 1100 + 150 = 1250, so
    // angles turn from east towards growing y.
    EXPECT_EQ(fork["x"], 750);
    EXPECT_EQ(fork["y"], 1100);
    EXPECT_EQ(fork["angle"], 0);
    EXPECT_EQ(fork["velocity"], 4.6);
    Entity* flying = World::resolve(thrower.pewPewEntity);
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->firingEntity, thrower.handle());
    EXPECT_GT(flying->movement()->getVelocityX(), 0);
    EXPECT_EQ(flying->movement()->getVelocityY(), 0);

    thrower.fire(90);  // resting
    run.ticks(14);
    EXPECT_FALSE(thrower.onCooldown());
    thrower.fire(90);  // off cooldown, but its fork still flies
    EXPECT_EQ(run.forks.size(), 1u);
    // With the rest already over, taking the flying fork out of the World is the one thing that
    // changes between the refused throw and the accepted one.
    World::unregisterEntity(*flying);
    thrower.fire(90);
    ASSERT_EQ(run.forks.size(), 2u);
    EXPECT_EQ(run.forks[1]["y"], 1250);
}

TEST_F(ForkThrower, TheHeavierThrowerStraysByWholeDegreesAndThrowsAtTheForksOwnSpeed) {
    auto& thrower = run.make<ForkThrowerEntity>("mob-04", 600, 1100);
    std::set<double> strays;
    for (int i = 0; i < 40; ++i) {
        thrower.fire(90);
        // The assertion has to stop the test on a refused throw, because back() would then read
        // the previous fork again and the checks below would pass on old data.
        ASSERT_EQ(run.forks.size(), static_cast<std::size_t>(i + 1));
        const utils::Value& fork = run.forks.back();
        const double stray = fork["angle"].get<double>() - 90;
        EXPECT_EQ(stray, std::round(stray));
        EXPECT_LE(std::abs(stray), 12);
        // The start point follows the strayed angle, not the 90 degrees asked for, so the expected
        // offset is worked out from the angle recorded with the fork.
        const utils::Geometry::Point along = utils::Geometry::coordinatesFromDegrees(fork["angle"].get<double>());
        EXPECT_NEAR(fork["x"].get<double>(), 600 + 150 * along.x, 1e-9);
        EXPECT_NEAR(fork["y"].get<double>(), 1100 + 150 * along.y, 1e-9);
        EXPECT_EQ(fork["velocity"], 7);  // the fork's own
        strays.insert(stray);
        World::unregisterEntity(*World::resolve(thrower.pewPewEntity));
        // Both things that hold back a throw are cleared by hand, the flying fork and the rest, so
        // forty throws need no World ticks.
        thrower.cooldown = false;
    }
    EXPECT_GT(strays.size(), 5u);
}

// The fork goes back along the line the shot came in on, not at where the shooter is now; the
// thrower turns on the shooter too.
TEST_F(ForkThrower, AShotFromTheHeroGetsAForkBackAlongItsLine) {
    Entity& hero = run.make("player-01", 300, 1700);
    auto& thrower = run.make<ForkThrowerEntity>("mob-03", 1500, 1100);
    // The shot moves by (300, -300), so the way back is (-300, 300), which is 135 degrees. The
    // hero stands at (-1200, 600) from the thrower, about 153 degrees, so the angle checked below
    // tells the two aims apart.
    thrower.damageable()->applyDamage(10, &run.shot(hero, 1400, 1100, 300, -300));
    ASSERT_EQ(thrower.orders.size(), 2u);
    EXPECT_EQ(thrower.getCurrentOrder()->type, OrderType::RETURN_FIRE);
    EXPECT_EQ(thrower.getNthOrder(1)->type, OrderType::ATTACK);
    EXPECT_EQ(thrower.getNthOrder(1)->target, hero.handle());
    run.ticks(2);
    ASSERT_FALSE(run.forks.empty());
    EXPECT_NEAR(run.forks.front()["angle"].get<double>(), 135, 1e-9);
    // The attack order queued behind the return fire is now the current one, which is why there is
    // still an order to read here.
    EXPECT_NE(thrower.getCurrentOrder()->type, OrderType::RETURN_FIRE);
}

TEST_F(ForkThrower, BlowsWithoutAShooterOrFromAnEnemyGetNoAnswer) {
    Entity& other = run.make("mob-03", 300, 1700);
    auto& thrower = run.make<ForkThrowerEntity>("mob-04", 1500, 1100);
    const std::string fatness = BadGuyAI::fatnessPenaltyId(thrower);
    // The casts give the list's elements one type, Entity*, without which the loop's braced list
    // would not compile. The three sources are no one, another thrower's direct blow and that
    // thrower's shot.
    for (Entity* source : {static_cast<Entity*>(nullptr), &other, static_cast<Entity*>(&run.shot(other, 1400, 1100, 300, 0))}) {
        thrower.damageable()->applyDamage(40, source);
        EXPECT_FALSE(thrower.hasOrders());
        EXPECT_FALSE(thrower.movement()->velocityModifiers.contains(fatness));
    }
    run.ticks(2);
    EXPECT_TRUE(run.forks.empty());
}

TEST_F(ForkThrower, ThrowsAtTheHeroItSees) {
    Entity& hero = run.make("player-01", 1300, 1100);
    auto& thrower = run.make<ForkThrowerEntity>("mob-03", 700, 1100);
    run.ticks(4);
    // A thrower without orders counts as waiting, so a hero left unseen fails the assertion
    // instead of dereferencing null.
    ASSERT_EQ(thrower.getCurrentOrder() ? thrower.getCurrentOrder()->type : OrderType::WAIT, OrderType::ATTACK);
    ASSERT_FALSE(run.forks.empty());
    EXPECT_NEAR(run.forks.front()["angle"].get<double>(), 0, 1e-9);
    EXPECT_EQ(World::resolve(thrower.pewPewEntity)->firingEntity, thrower.handle());
    (void)hero;
}

}  // namespace
