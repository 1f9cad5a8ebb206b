// The Farmer: what sets him hunting, his bite, the bacon he eats and the charge after it, what
// any other damage does to him, his sounds, and a World destroyed in the middle of his attack.
#include "scripts/entities/boss01_entity.h"

#include <gtest/gtest.h>

#include <map>

#include "game/scripts/entities/allies_test_support.h"
#include "game/scripts/entities/sound_probe.h"
#include "platform/display/display_object.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/services/stats.h"
#include "scripts/utils/event_bus.h"

namespace {

using allytest::AllyRun;
using engine::Entity;
using engine::EntityHandle;
using entities::Boss01Entity;
using Enums::OrderType;
using projectiletest::SoundProbe;
using services::SoundService;
namespace World = engine::World;

constexpr double FARMER_X = 600, FARMER_Y = 1100;

class Farmer : public testing::Test {
protected:
    void SetUp() override {
        run.init();
        services::StatsService::shared().startSession();
    }
    // The hero's shot of the kind lying on the Farmer: its hit scan finds him at its next tick.
    EntityHandle shotAtHim(const char* kind, const Entity& hero) {
        return run.add(kind, farmer().x, farmer().y, {{"firingEntity", engine::handleValue(hero.handle())}});
    }
    Boss01Entity& make(double x = FARMER_X, double y = FARMER_Y) { return *run.entity<Boss01Entity>(farmerHandle = run.add("boss-01", x, y)); }
    Boss01Entity& farmer() { return *run.entity<Boss01Entity>(farmerHandle); }
    const engine::Order* attack() {
        const engine::Order* top = farmer().getCurrentOrder();
        return top && top->type == OrderType::ATTACK ? top : nullptr;
    }
    AllyRun run;
    EntityHandle farmerHandle;
};

// Whatever he senses first decides, among the hero and shots: an enemy sensed before them is
// passed over, the hero's shot sets him on the hero even when the hero himself is out of reach,
// and an enemy's shot sensed first keeps him standing that tick. Enemies and allies alone never
// set him hunting.
TEST(FarmerHunting, HuntsTheHeroOrTheShooterOfTheHerosShotItSensesFirst) {
    enum class First { enemy, enemyShot, heroShot, ally };
    const struct {
        const char* name;
        First first;
        bool heroNear;
        bool hunts;
    } cases[] = {
        {"an enemy, then the hero", First::enemy, true, true},
        {"an enemy's shot, then the hero", First::enemyShot, true, false},
        {"the hero's shot, the hero out of reach", First::heroShot, false, true},
        {"an enemy only", First::enemy, false, false},
        {"a piglet only", First::ally, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AllyRun own;
        own.init();
        Entity& thrower = own.make("mob-03", 2900, 1900);
        thrower.unmotivated = true;
        // Registered first, so first among his contacts.
        if (c.first == First::enemy) own.make("mob-01", FARMER_X + 200, FARMER_Y).unmotivated = true;
        if (c.first == First::enemyShot) own.shot(thrower, FARMER_X + 200, FARMER_Y);
        if (c.first == First::ally) own.make("ally-01", FARMER_X + 200, FARMER_Y);
        Entity& hero = own.make("player-01", c.heroNear ? FARMER_X + 500 : 2900, c.heroNear ? FARMER_Y : 300);
        if (c.first == First::heroShot) own.shot(hero, FARMER_X + 200, FARMER_Y);
        auto& boss = own.make<Boss01Entity>("boss-01", FARMER_X, FARMER_Y);
        own.ticks(3);
        const engine::Order* top = boss.getCurrentOrder();
        if (!c.hunts) {
            EXPECT_EQ(top, nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->type, OrderType::ATTACK);
        EXPECT_EQ(top->target, hero.handle());
        EXPECT_FALSE(top->requireVisibility);
        EXPECT_FALSE(top->moveDirectly) << "only the attack after a meal goes straight";
        EXPECT_NEAR(boss.movement()->getMaxVelocity(), 6 * 1.2, 1e-9);
    }
}

// His bite is 10 without a source: the hero takes it plainly, not while shielded or charging,
// although the Farmer's own body passes the shield.
TEST_F(Farmer, HisBiteOfTenHasNoSourceSoAShieldedOrChargingHeroTakesNothing) {
    const struct {
        const char* name;
        bool shielded, charging;
        double heroAfter;
    } cases[] = {{"plain", false, false, 90}, {"shielded", true, false, 100}, {"charging", false, true, 100}};
    Boss01Entity& boss = make();
    EXPECT_TRUE(boss.ignoreShield);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& hero = run.make<entities::Player01Entity>("player-01", 2900, 300);
        if (c.shielded) hero.activateShield();
        hero.state["charging"] = c.charging;
        run.listen({"damage.player-01." + std::to_string(hero.worldIndex)});
        run.heard.clear();
        boss.doAttack(hero);
        EXPECT_EQ(hero.damageable()->hps, c.heroAfter);
        if (c.heroAfter < 100) {
            ASSERT_EQ(run.heard.size(), 1u);
            EXPECT_EQ(run.heard[0].entities, std::vector<EntityHandle>{hero.handle()}) << "the bite named a source";
        }
        World::unregisterEntity(hero);
    }
}

// Hunting, he walks up to the hero and bites him on every tick the hero is in his reach.
TEST_F(Farmer, ChasesTheHeroAndBitesTenATick) {
    Entity& hero = run.make("player-01", FARMER_X + 500, FARMER_Y);
    hero.unmotivated = true;
    make();
    ASSERT_TRUE(run.ticksUntil([&] { return hero.damageable()->hps < 100; }, 60)) << "he never reached the hero";
    const double bitten = hero.damageable()->hps;
    run.ticks(3);
    EXPECT_EQ(hero.damageable()->hps, bitten - 30);
}

// A bacon shot is eaten: his hit points stay, the shot is spent as a hit, the level hears one
// "fed", and he stands chewing with the eating look for 10 ticks. Then he charges straight at
// the hero, faster by a fifth, and the straight charge is spent.
TEST_F(Farmer, EatsABaconShotChewsForTenTicksThenChargesStraight) {
    SoundProbe sounds({SoundService::FAT_GUY_HURT2, SoundService::FAT_GUY_HURT3});
    Entity& hero = run.make("player-01", FARMER_X + 600, FARMER_Y);
    hero.unmotivated = true;
    make();
    run.ticks(2);
    ASSERT_NE(attack(), nullptr);
    run.listen({"entity.boss-01.fed", "damage.boss-01"});
    const EntityHandle bacon = shotAtHim("pewpew-01", hero);
    ASSERT_TRUE(run.ticksUntil([&] { return !run.heard.empty(); }, 3));
    const int fedAt = World::getCurrentTick();
    EXPECT_EQ(run.heardNames(), std::vector<std::string>{"entity.boss-01.fed"});
    EXPECT_EQ(run.heard[0].entities, std::vector<EntityHandle>{farmerHandle});
    EXPECT_EQ(sounds.playsSince(), 1);
    EXPECT_EQ(farmer().damageable()->hps, 200);
    EXPECT_TRUE(AllyRun::gone(bacon));
    EXPECT_EQ(services::StatsService::shared().session().at("hit").at("pewpew-01"), 1);
    EXPECT_FALSE(farmer().hasOrders());
    EXPECT_TRUE(farmer().hasState(Boss01Entity::GOBBLING));
    while (!attack()) {
        ASSERT_LE(World::getCurrentTick() - fedAt, 11) << "he chews on";
        EXPECT_FALSE(farmer().movement()->isMoving());
        EXPECT_TRUE(farmer().hasState(Boss01Entity::GOBBLING));
        run.ticks(1);
    }
    EXPECT_GE(World::getCurrentTick() - fedAt, 10) << "he stopped chewing early";
    EXPECT_TRUE(attack()->moveDirectly);
    EXPECT_FALSE(farmer().hasState(Boss01Entity::GOBBLING));
    EXPECT_NEAR(farmer().movement()->getMaxVelocity(), 7.2, 1e-9);
    EXPECT_EQ(run.heard.size(), 1u) << "no damage event: the bacon was not applied";
    // The next attack goes by the path search again.
    farmer().cancelAllOrders();
    EXPECT_NEAR(farmer().movement()->getMaxVelocity(), 6, 1e-9);
    run.ticks(1);
    ASSERT_NE(attack(), nullptr);
    EXPECT_FALSE(attack()->moveDirectly);
}

// What he ignores: an ice shot neither slows nor tints him (it is spent all the same), his blows
// and body pass the hero's shield, the lock-on never chooses him; the oink still pushes him.
TEST_F(Farmer, IgnoresIceTheShieldAndTheLockOnButNotTheOink) {
    Entity& hero = run.make("player-01", FARMER_X + 600, FARMER_Y);
    hero.unmotivated = true;
    make();
    run.ticks(2);
    const EntityHandle ice = shotAtHim("pewpew-05", hero);
    ASSERT_TRUE(run.ticksUntil([&] { return AllyRun::gone(ice); }, 4));
    EXPECT_EQ(farmer().movement()->velocityModifiers, (std::map<std::string, double>{{Boss01Entity::ATTACK_VELOCITY_MODIFIER_ID, 0.2}}));
    EXPECT_EQ(farmer().statusEffects.size(), 0u);
    const struct {
        const char* flag;
        bool value, expected;
    } flags[] = {{"immuneToFreeze", farmer().immuneToFreeze, true},
                 {"ignoreShield", farmer().ignoreShield, true},
                 {"lockOnable", farmer().lockOnable, false},
                 {"oinkable", farmer().oinkable, true}};
    for (const auto& f : flags) EXPECT_EQ(f.value, f.expected) << f.flag;
}

// A second bacon while he chews starts the chewing again and is announced again.
TEST_F(Farmer, EachBaconWhileHeChewsRestartsTheChewing) {
    Entity& hero = run.make("player-01", FARMER_X + 600, FARMER_Y);
    hero.unmotivated = true;
    make();
    run.listen({"entity.boss-01.fed"});
    shotAtHim("pewpew-01", hero);
    ASSERT_TRUE(run.ticksUntil([&] { return run.heard.size() == 1; }, 3));
    run.ticks(6);
    shotAtHim("pewpew-01", hero);
    ASSERT_TRUE(run.ticksUntil([&] { return run.heard.size() == 2; }, 3));
    const int fedAgainAt = World::getCurrentTick();
    ASSERT_TRUE(run.ticksUntil([&] { return attack() != nullptr; }, 20));
    EXPECT_GE(World::getCurrentTick() - fedAgainAt, 10);
    EXPECT_TRUE(attack()->moveDirectly);
}

// Any other damage stops him and costs him the straight charge: a carrot (which feeds him, up to
// his 200), a level's fire (damage without a source), after a meal or during the charge.
TEST(FarmerHunting, AnyOtherDamageStopsHimAndCancelsTheStraightCharge) {
    const struct {
        const char* name;
        bool duringCharge;
        double hpsBefore;
        bool carrot;  // else 30 of fire
        double hpsAfter;
    } cases[] = {
        {"a carrot after a meal", false, 150, true, 175},
        {"a carrot at 190 after a meal", false, 190, true, 200},
        {"fire after a meal", false, 200, false, 170},
        {"a carrot during the charge", true, 150, true, 175},
        {"fire during the charge", true, 200, false, 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AllyRun own;
        own.init();
        Entity& hero = own.make("player-01", FARMER_X + 600, FARMER_Y);
        hero.unmotivated = true;
        auto& boss = own.make<Boss01Entity>("boss-01", FARMER_X, FARMER_Y);
        boss.damageable()->hps = c.hpsBefore;
        const auto shoot = [&](const char* kind) { own.add(kind, boss.x, boss.y, {{"firingEntity", engine::handleValue(hero.handle())}}); };
        shoot("pewpew-01");
        ASSERT_TRUE(own.ticksUntil([&] { return boss.hasState(Boss01Entity::GOBBLING); }, 3));
        if (c.duringCharge) {
            ASSERT_TRUE(own.ticksUntil([&] { return boss.hasOrders() && boss.movement()->isMoving(); }, 15));
        }
        // What he does the moment the damage is done.
        std::optional<bool> stopped;
        const platform::Subscription damaged = utils::EventBus::shared().registerListener(
            "damage.boss-01", [&](const utils::EventArgs&) { stopped = !boss.hasOrders() && !boss.movement()->isMoving(); });
        if (c.carrot)
            shoot("pewpew-02");
        else
            boss.damageable()->applyDamage(30);
        ASSERT_TRUE(own.ticksUntil([&] { return stopped.has_value(); }, 3));
        EXPECT_TRUE(*stopped);
        EXPECT_EQ(boss.damageable()->hps, c.hpsAfter);
        EXPECT_FALSE(boss.hasState(Boss01Entity::GOBBLING));
        ASSERT_TRUE(own.ticksUntil([&] { return boss.hasOrders(); }, 15));
        EXPECT_FALSE(boss.getCurrentOrder()->moveDirectly) << "the straight charge outlived the damage";
    }
}

// He cries at every hurt while he lives, and his dying cry at the damage that kills him.
TEST(FarmerSounds, HurtWhileAliveDyingCryAtTheKillingDamage) {
    const struct {
        int sound;
        int playsWhenHurt, playsWhenKilled;
    } cases[] = {{SoundService::FARM_BOSS_HURT, 1, 0}, {SoundService::FARM_BOSS_DEAD, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        AllyRun run;
        run.init();
        SoundProbe sounds({c.sound});
        auto& boss = run.make<Boss01Entity>("boss-01", FARMER_X, FARMER_Y);
        boss.damageable()->applyDamage(50);
        EXPECT_EQ(sounds.playsSince(), c.playsWhenHurt);
        boss.damageable()->applyDamage(150);
        EXPECT_FALSE(boss.isAlive().value());
        EXPECT_EQ(sounds.playsSince(), c.playsWhenKilled);
    }
}

// Destroyed while he chews a meal and then in the middle of his charge, with his cooldown, his
// speed-up and the order's callbacks pending, the World leaves no timer, listener or display
// object behind, and nothing he started fires afterwards.
TEST(FarmerLifetime, DestroyedInTheMiddleOfHisAttackLeavesNothingBehind) {
    for (const bool charging : {false, true}) {
        SCOPED_TRACE(charging ? "charging" : "chewing");
        AllyRun run;
        const std::size_t timers = run.harness.runtime().timers().activeCount();
        const std::size_t displayObjects = platform::DisplayObject::liveCount();
        const std::size_t busListeners = utils::EventBus::shared().listenerCount();
        run.init();
        Entity& hero = run.make("player-01", FARMER_X + 300, FARMER_Y);
        auto& boss = run.make<Boss01Entity>("boss-01", FARMER_X, FARMER_Y);
        run.add("pewpew-01", boss.x, boss.y, {{"firingEntity", engine::handleValue(hero.handle())}});
        ASSERT_TRUE(run.ticksUntil([&] { return boss.hasState(Boss01Entity::GOBBLING); }, 3));
        if (charging) {
            ASSERT_TRUE(run.ticksUntil([&] { return boss.hasOrders() && boss.movement()->isMoving(); }, 15));
        }
        boss.setSpeech("Mmm", 30);
        int heard = 0;
        const platform::Subscription any = utils::EventBus::shared().registerListener("damage", [&](const utils::EventArgs&) { ++heard; });
        const platform::Subscription fed = utils::EventBus::shared().registerListener("entity", [&](const utils::EventArgs&) { ++heard; });
        World::destroy();
        run.step(60);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(run.harness.runtime().timers().activeCount(), timers);
        EXPECT_EQ(platform::DisplayObject::liveCount(), displayObjects);
        EXPECT_EQ(utils::EventBus::shared().listenerCount(), busListeners + 2);
    }
}

}  // namespace
