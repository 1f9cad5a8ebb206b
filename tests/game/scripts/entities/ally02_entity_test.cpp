// The ancient razorback: what makes it attack, its strike on every enemy in reach, how it goes
// back to the order beneath once the enemies are dead, and its attacking flag.
#include "scripts/entities/ally02_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/allies_test_support.h"
#include "platform/display/display_object.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/utils/event_bus.h"

namespace {

using allytest::AllyRun;
using engine::Entity;
using engine::EntityHandle;
using engine::Order;
using entities::Ally02Entity;
using Enums::OrderType;
namespace World = engine::World;

// West of the test map's wall (x 1280 to 1344), close enough for its 96 px circles to reach
// past it.
constexpr double BOAR_X = 1250, ROW_Y = 400;

// On each of its ticks, while it is not attacking, the first live thing it senses and sees
// decides: an enemy is attacked, an enemy's shot makes it attack the thrower, the hero's shot
// does nothing, even when an enemy is sensed beside it (the shot came into the World first and
// is the first record). An enemy behind the wall is not seen.
TEST(Ally02Entity, AttacksTheEnemyOrTheEnemysThrowerItSeesFirst) {
    enum class Target { none, enemy, thrower };
    struct Case {
        const char* name;
        bool heroShot, enemyShot, enemyNear, enemyBehindWall;
        Target attacks;
    };
    const Case cases[] = {
        {"an enemy in sight", false, false, true, false, Target::enemy},
        {"an enemy's shot", false, true, false, false, Target::thrower},
        {"the hero's shot", true, false, false, false, Target::none},
        {"the hero's shot, then an enemy", true, false, true, false, Target::none},
        {"an enemy behind the wall", false, false, false, true, Target::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllyRun run(true);
        run.init();
        Entity& hero = run.make("player-01", 700, 1500);
        Entity& thrower = run.make("mob-03", 700, 1700);
        thrower.unmotivated = true;
        if (c.heroShot) run.shot(hero, BOAR_X - 60, ROW_Y + 40);
        if (c.enemyShot) run.shot(thrower, BOAR_X - 60, ROW_Y - 40);
        Entity* enemy = nullptr;
        if (c.enemyNear) enemy = &run.make("mob-01", BOAR_X - 90, ROW_Y);
        if (c.enemyBehindWall) enemy = &run.make("mob-01", 1370, ROW_Y);
        if (enemy) enemy->unmotivated = true;
        auto& boar = run.make<Ally02Entity>("ally-02", BOAR_X, ROW_Y);
        run.ticks(4);
        const Order* top = boar.getCurrentOrder();
        if (c.attacks == Target::none) {
            EXPECT_EQ(top, nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->type, OrderType::ATTACK);
        EXPECT_EQ(top->target, c.attacks == Target::enemy ? enemy->handle() : thrower.handle());
        EXPECT_TRUE(top->requireVisibility);
    }
}

// A strike deals 100 to every enemy it can see in reach, whatever the target, and to nothing
// else: not to the hero beside it, not to an enemy behind the wall.
TEST(Ally02Entity, ItsStrikeHitsEveryEnemyInReachItCanSee) {
    AllyRun run(true);
    run.init();
    auto still = [&](const char* kind, double x, double y) -> Entity& {
        Entity& e = run.make(kind, x, y, {{"hps", 300}});
        e.unmotivated = true;
        return e;
    };
    Entity& first = still("mob-01", BOAR_X - 80, ROW_Y - 40);
    Entity& second = still("mob-01", BOAR_X - 70, ROW_Y + 60);
    Entity& walled = still("mob-01", 1370, ROW_Y);
    Entity& hero = run.make("player-01", BOAR_X, ROW_Y + 90);
    auto& boar = run.make<Ally02Entity>("ally-02", BOAR_X, ROW_Y);
    boar.unmotivated = true;  // it strikes only when told here
    run.ticks(2);
    boar.doAttack(hero);
    EXPECT_EQ(first.damageable()->hps, 200);
    EXPECT_EQ(second.damageable()->hps, 200);
    EXPECT_EQ(walled.damageable()->hps, 300);
    EXPECT_EQ(hero.damageable()->hps, 100);
    boar.doAttack(first);
    EXPECT_EQ(second.damageable()->hps, 100);
}

// Following the hero, it meets two Vido Enthusiasts: it attacks one, strikes both 100 on each of
// its ticks while they are in reach, and once the last is dead it follows the hero again. Its
// attacking flag is set exactly while the attack runs. (The two stand still, so that nothing but
// its strikes changes their hit points.)
TEST(Ally02Entity, StrikesTwoVidoEnthusiastsDeadThenFollowsTheHeroAgain) {
    AllyRun run;
    run.init();
    Entity& hero = run.make("player-01", 700, 1100);
    hero.unmotivated = true;
    auto& boar = run.make<Ally02Entity>("ally-02", 1000, 1100);
    Order follow;
    follow.type = OrderType::FOLLOW;
    follow.target = hero.handle();
    follow.followDistance = 150;
    boar.setOrder(follow);
    auto still = [&](double x, double y) {
        const EntityHandle handle = run.add("mob-01", x, y, {{"hps", 300}});
        World::resolve(handle)->unmotivated = true;
        return handle;
    };
    const EntityHandle first = still(900, 1040), second = still(900, 1160);
    auto hps = [](const EntityHandle& handle) { return World::resolve(handle)->damageable()->hps; };
    std::vector<std::pair<double, double>> struck{{300, 300}};
    ASSERT_TRUE(run.ticksUntil(
        [&] {
            if (std::pair(hps(first), hps(second)) != struck.back()) struck.emplace_back(hps(first), hps(second));
            EXPECT_EQ(boar.hasState(Ally02Entity::ATTACKING), AllyRun::topOf(boar) == OrderType::ATTACK) << "at tick " << World::getCurrentTick();
            return World::resolve(first)->isAlive() == false && World::resolve(second)->isAlive() == false;
        },
        120))
        << "the two were never struck dead";
    EXPECT_EQ(struck, (std::vector<std::pair<double, double>>{{300, 300}, {200, 200}, {100, 100}, {0, 0}}));
    run.ticks(2);
    EXPECT_EQ(AllyRun::topOf(boar), OrderType::FOLLOW);
    EXPECT_EQ(boar.orders.size(), 1u);
    EXPECT_FALSE(boar.hasState(Ally02Entity::ATTACKING));
    ASSERT_TRUE(run.ticksUntil([&] { return boar.x < 900; }, 40)) << "it does not follow the hero";
}

// The flag follows the running order: set when an attack starts or comes back on top, cleared
// when it is covered, popped or cleared.
TEST(Ally02Entity, ItsAttackingFlagFollowsTheRunningOrder) {
    AllyRun run;
    run.init();
    Entity& enemy = run.make("mob-01", 2000, 1500);
    enemy.unmotivated = true;
    auto& boar = run.make<Ally02Entity>("ally-02", 600, 1100);
    Order attack;
    attack.type = OrderType::ATTACK;
    attack.target = enemy.handle();
    Order wait;
    wait.type = OrderType::WAIT;
    wait.duration = 100;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool attacking;
    };
    const Step steps[] = {
        {"an attack set", [&] { boar.setOrder(attack); }, true},
        {"a wait over it", [&] { boar.prependOrder(wait); }, false},
        {"the wait popped", [&] { boar.cancelCurrentOrder(); }, true},
        {"a wait beneath it", [&] { boar.appendOrder(wait); }, true},
        {"the attack popped", [&] { boar.cancelCurrentOrder(); }, false},
        {"an attack over the wait", [&] { boar.prependOrder(attack); }, true},
        {"all cleared", [&] { boar.cancelAllOrders(); }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(boar.hasState(Ally02Entity::ATTACKING), s.attacking);
    }
}

// The World destroyed in the middle of the razorback's attack, with the enemy's damage, the
// razorback's speech, a piglet's squeal and Dr. Vaze's speech pending: no timer, listener or
// display object is left behind, and nothing they started fires afterwards.
TEST(Ally02Entity, DestroyedWhileAttackingLeavesNothingBehind) {
    AllyRun run;
    const std::size_t timers = run.harness.runtime().timers().activeCount();
    const std::size_t displayObjects = platform::DisplayObject::liveCount();
    const std::size_t busListeners = utils::EventBus::shared().listenerCount();
    run.init();
    Entity& hero = run.make("player-01", 900, 1500);
    hero.unmotivated = true;
    auto& boar = run.make<Ally02Entity>("ally-02", 1100, 1100);
    Entity& piglet = run.make("ally-01", 700, 1100);
    Entity& vaze = run.make("basic-npc", 500, 1500, {{"npcType", "dr-vaze"}});
    const EntityHandle enemy = run.add("mob-01", 1200, 1100, {{"hps", 1000}});
    ASSERT_TRUE(run.ticksUntil([&] { return World::resolve(enemy)->damageable()->hps < 1000; }, 40));
    ASSERT_EQ(AllyRun::topOf(boar), OrderType::ATTACK);
    boar.setSpeech("Grrr", 50);
    piglet.damageable()->applyDamage(1);
    vaze.setSpeech("Careful!", 50);
    int heard = 0;
    const platform::Subscription any = utils::EventBus::shared().registerListener("damage", [&](const utils::EventArgs&) { ++heard; });
    World::destroy();
    run.step(60);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(run.harness.runtime().timers().activeCount(), timers);
    EXPECT_EQ(platform::DisplayObject::liveCount(), displayObjects);
    EXPECT_EQ(utils::EventBus::shared().listenerCount(), busListeners + 1);
}

}  // namespace
