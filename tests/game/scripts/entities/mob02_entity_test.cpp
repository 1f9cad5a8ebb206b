// The Vegans: whom a free Vegan follows, the switches it guards and walks back onto, the enemies
// it slows and feeds, and how it leaves out of boredom with the speech permit all Vegans share.
#include "scripts/entities/mob02_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/pressure_switch_entity.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using engine::Order;
using entities::Mob02Entity;
using entities::PressureSwitchEntity;
using Enums::OrderType;
namespace World = engine::World;

class Vegan : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    OrderType topOf(Entity& e) { return e.getCurrentOrder() ? e.getCurrentOrder()->type : OrderType::WAIT; }
    utils::Value plate(const std::string& event) { return {{"mapProperties", {{"event", event}}}}; }
    CharacterRun run;
};

TEST_F(Vegan, FollowsTheHeroItSeesAndAfterThatTheSwitchItSees) {
    Entity& hero = run.make("player-01", 1000, 1100);
    auto& plateEntity = run.make<PressureSwitchEntity>("pressure-switch", 700, 1400, plate("gate"));
    auto& vegan = run.make<Mob02Entity>("mob-02", 600, 1100);
    run.ticks(3);
    ASSERT_EQ(topOf(vegan), OrderType::FOLLOW);
    const Order& follow = *vegan.getCurrentOrder();
    EXPECT_EQ(follow.target, hero.handle());
    EXPECT_EQ(follow.followDistance, 300);
    EXPECT_TRUE(follow.cancelWhenUnreachable);
    // Once the follow ends it takes one other choice before it follows again: the switch.
    vegan.cancelCurrentOrder();
    run.ticks(3);
    ASSERT_TRUE(vegan.hasOrders());
    const Order& guard = vegan.orders.front();
    ASSERT_EQ(guard.type, OrderType::GUARD);
    EXPECT_EQ(guard.target, plateEntity.handle());
    EXPECT_EQ(guard.distance, 10);
    EXPECT_EQ(guard.autoReturn, false);
    EXPECT_TRUE(guard.cancelWhenUnreachable);
}

TEST_F(Vegan, StandsOnASwitchThatIsUpButLeavesOneThatIsDown) {
    run.listen({"switch.gate.down", "switch.gate.up"});
    auto& up = run.make<PressureSwitchEntity>("pressure-switch", 900, 1100, plate("gate"));
    auto& down = run.make<PressureSwitchEntity>("pressure-switch", 400, 1500, plate("held"));
    run.make("weight", 400, 1500);
    auto& vegan = run.make<Mob02Entity>("mob-02", 400, 1100);
    run.ticks(2);
    ASSERT_TRUE(down.isDown());
    ASSERT_EQ(topOf(vegan), OrderType::GUARD);
    EXPECT_EQ(vegan.getCurrentOrder()->target, up.handle());
    ASSERT_TRUE(run.ticksUntil([&] { return up.isDown(); }, 60)) << "the Vegan never got onto the plate";
    ASSERT_EQ(run.heard.size(), 2u);
    EXPECT_EQ(run.heardNames(), (std::vector<std::string>{"switch.gate.up", "switch.gate.down"}));
    EXPECT_EQ(run.heard[1].list, std::vector<engine::EntityHandle>{vegan.handle()});
    EXPECT_EQ(run.heard[1].entities, std::vector<engine::EntityHandle>{up.handle()});
}

// Off its switch while the switch is up: close, it walks back at 35 % of its speed; carried far
// and standing, it gives the switch up; far but still sliding, it walks back at full speed.
TEST_F(Vegan, AGuardKnockedOffItsSwitchWalksBackOrGivesItUp) {
    struct Case {
        const char* name;
        double off;
        bool sliding;
        bool givesUp;
        double speed;
    };
    const Case cases[] = {{"close", 50, false, false, 4 * 0.35}, {"far, standing", 80, false, true, 4}, {"far, sliding", 80, true, false, 4}};
    auto& plateEntity = run.make<PressureSwitchEntity>("pressure-switch", 2500, 1700, plate("gate"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& vegan = run.make<Mob02Entity>("mob-02", 2500 - c.off, 1700);
        Order guard;
        guard.type = OrderType::GUARD;
        guard.target = plateEntity.handle();
        guard.autoReturn = false;
        vegan.setOrder(guard);
        vegan.getCurrentOrder()->firstRun = false;
        if (c.sliding) vegan.movement()->startMoving(-1, 0);
        vegan.tick4realz(World::getCurrentTick());
        if (c.givesUp) {
            EXPECT_FALSE(vegan.hasOrders());
        } else {
            ASSERT_EQ(topOf(vegan), OrderType::MOVE);
            EXPECT_EQ(vegan.getCurrentOrder()->x, plateEntity.x);
            EXPECT_NEAR(vegan.movement()->getMaxVelocity(), c.speed, 1e-9);
            vegan.cancelCurrentOrder();  // arrived: the slow goes with the move
            EXPECT_NEAR(vegan.movement()->getMaxVelocity(), 4, 1e-9);
            EXPECT_EQ(topOf(vegan), OrderType::GUARD);
        }
        World::unregisterEntity(vegan);
    }
}

TEST(VeganAttack, SlowsTheEnemiesItAttacksAndNowAndThenFeedsThem) {
    struct Case {
        double conversionPercentage;
        bool converts;
    };
    for (const Case c : {Case{100, true}, Case{0, false}}) {
        SCOPED_TRACE(testing::Message() << c.conversionPercentage << " %");
        CharacterRun own;
        own.init();
        Entity& mob = own.make("mob-01", 700, 1100);
        mob.unmotivated = true;  // it stands still to be fed
        auto& vegan = own.make<Mob02Entity>("mob-02", 500, 1100, {{"conversionPercentage", c.conversionPercentage}});
        own.listen({"converted.mob-01." + std::to_string(mob.worldIndex)});
        const std::string slow = "mob-02." + std::to_string(vegan.worldIndex);
        const engine::EntityHandle fed = mob.handle();
        ASSERT_TRUE(own.ticksUntil([&] { return CharacterRun::gone(fed) || mob.movement()->velocityModifiers.contains(slow); }, 60));
        ASSERT_TRUE(vegan.hasOrders());
        EXPECT_EQ(vegan.getCurrentOrder()->type, OrderType::ATTACK);
        if (c.converts) {
            EXPECT_TRUE(CharacterRun::gone(fed));
            EXPECT_EQ(own.heard.size(), 1u);
            continue;
        }
        EXPECT_NEAR(mob.movement()->velocityModifiers.at(slow), -0.2, 1e-12);
        // Attacked every 12 ticks, the 30-tick slow never lapses.
        for (int i = 0; i < 60; ++i) {
            own.ticks(1);
            ASSERT_TRUE(mob.movement()->velocityModifiers.contains(slow)) << "after " << i << " more ticks";
        }
        EXPECT_TRUE(own.heard.empty());
        // A second Vegan's slow adds to the first.
        own.make<Mob02Entity>("mob-02", 700, 1300, {{"conversionPercentage", 0}});
        own.ticks(12);
        EXPECT_NEAR(mob.movement()->getMaxVelocity(), 4 * (1 - 0.4), 1e-9);
    }
}

TEST_F(Vegan, AttacksTheThrowerOfAnEnemyForkItSees) {
    auto& thrower = run.make("mob-03", 2600, 1700);
    thrower.unmotivated = true;
    auto& vegan = run.make<Mob02Entity>("mob-02", 600, 1100);
    run.make("pewpew-03", 800, 1100).firingEntity = thrower.handle();
    run.ticks(3);
    ASSERT_EQ(topOf(vegan), OrderType::ATTACK);
    EXPECT_EQ(vegan.getCurrentOrder()->target, thrower.handle());
}

// Two Vegans sent off three seconds apart: only the first speaks, both leave 50 ticks after their
// call, and a second call on the same Vegan does nothing. Ten seconds after the first spoke the
// next one speaks again.
TEST_F(Vegan, LeavesOutOfBoredomAndOnlyOneSpeaksInTenSeconds) {
    auto& first = run.make<Mob02Entity>("mob-02", 600, 1100);
    auto& second = run.make<Mob02Entity>("mob-02", 900, 1100);
    auto& third = run.make<Mob02Entity>("mob-02", 1200, 1100);
    const auto bored = [](const Entity& e) { return "bored.mob-02." + std::to_string(e.worldIndex); };
    run.listen({bored(first), bored(second), bored(third)});
    first.leaveOutOfBoredom();
    EXPECT_NE(std::find(Mob02Entity::BOREDOM_PHRASES.begin(), Mob02Entity::BOREDOM_PHRASES.end(), first.speech.text),
              Mob02Entity::BOREDOM_PHRASES.end());
    EXPECT_FALSE(first.hasOrders());
    first.leaveOutOfBoredom();
    run.ticks(30);
    second.leaveOutOfBoredom();
    EXPECT_EQ(second.speech.text, "");
    EXPECT_EQ(run.heardNames(), (std::vector<std::string>{bored(first), bored(second)}));
    const engine::EntityHandle firstHandle = first.handle(), secondHandle = second.handle();
    run.ticks(21);
    EXPECT_TRUE(CharacterRun::gone(firstHandle));
    EXPECT_FALSE(CharacterRun::gone(secondHandle));
    run.ticks(31);  // 50 ticks after its call, on its own tick phase
    EXPECT_TRUE(CharacterRun::gone(secondHandle));
    // Ten seconds of real time after the first spoke.
    run.step(90);
    third.leaveOutOfBoredom();
    EXPECT_NE(third.speech.text, "");
}

// A bored Vegan ignores the hero, switches and enemies; an order another part gives it still runs.
TEST_F(Vegan, ABoredVeganIgnoresEverythingButOrdersItIsGiven) {
    run.make("player-01", 900, 1100);
    run.make("pressure-switch", 500, 1300, plate("gate"));
    run.make("mob-01", 700, 1300).unmotivated = true;
    auto& vegan = run.make<Mob02Entity>("mob-02", 600, 1100);
    vegan.leaveOutOfBoredom();
    run.ticks(6);
    EXPECT_FALSE(vegan.hasOrders());
    Order move;
    move.type = OrderType::MOVE;
    move.x = 600;
    move.y = 1700;
    vegan.setOrder(move);
    run.ticks(12);
    EXPECT_GT(vegan.y, 1200);
}

// The permit is the running game's, with its timer: a level that ends while the timer runs leaves
// the next level's first Vegan its say, and the timer goes when the game's state is reset.
TEST(VeganPermit, ALaterLevelStartsWithThePermitUpAndTheTimerEndsWithTheGame) {
    CharacterRun run;
    run.init();
    auto& leaving = run.make<Mob02Entity>("mob-02", 600, 1100);
    leaving.leaveOutOfBoredom();
    EXPECT_FALSE(entities::mayTalkAboutBeingBored(leaving));
    World::destroy();
    run.tileMap = std::make_unique<map::Map>(run.params);
    run.init();
    auto& next = run.make<Mob02Entity>("mob-02", 600, 1100);
    EXPECT_TRUE(entities::mayTalkAboutBeingBored(next));
    next.leaveOutOfBoredom();
    EXPECT_NE(next.speech.text, "");
    platform::Timers& timers = run.harness.runtime().timers();
    World::destroy();
    const std::size_t running = timers.activeCount();
    utils::runningGame().reset();
    utils::runningGame().attach(run.harness.runtime());
    EXPECT_EQ(timers.activeCount(), running - 1);
    run.step(400);  // no timer of the game before writes into it
}

}  // namespace
