// Duzivaz: which hits count and what they do to its launchers, its volleys of rockets, the hunt,
// the drop with its stomp and the rise, its hungry spells, and its real-time launch delay, which
// goes on through a pause and does nothing once the boss has gone.
#include "scripts/entities/boss05_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "game/scripts/entities/boss05_test_support.h"
#include "game/scripts/entities/sound_probe.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/utils/event_bus.h"

namespace {

using bosstest::BOSS_X;
using bosstest::BOSS_Y;
using bosstest::BossRun;
using engine::Entity;
using engine::EntityHandle;
using engine::Order;
using entities::Boss05Entity;
using entities::LAUNCHERS;
using entities::Pewpew04Entity;
using Enums::OrderType;
using projectiletest::SoundProbe;
using services::SoundService;
namespace World = engine::World;

constexpr std::size_t LEFT = 0, LEFT_CENTER = 1, RIGHT = 3;

// Every firing of one event name with its arguments: a name and two numbers, or one flag.
struct Fired {
    explicit Fired(const std::string& name)
        : subscription(utils::EventBus::shared().registerListener(name, [this](const utils::EventArgs& e) { events.push_back(e); })) {}
    std::vector<utils::EventArgs> events;
    platform::Subscription subscription;
};

OrderType topOf(Entity& e) { return e.getCurrentOrder() ? e.getCurrentOrder()->type : OrderType::WAIT; }

class Duzivaz : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    BossRun run;
};

TEST_F(Duzivaz, ItIsAHeavyEnemyThatShieldsFreezingLockOnAndTheOinkDoNotReach) {
    Boss05Entity& boss = run.boss();
    EXPECT_TRUE(boss.isCategory({Enums::EntityCategory::ENEMY}));
    EXPECT_DOUBLE_EQ(boss.damageable()->hps, Boss05Entity::BOSS_HPS);
    EXPECT_EQ(boss.damageable()->maximumHps, Boss05Entity::BOSS_HPS);
    EXPECT_DOUBLE_EQ(boss.movement()->getMaxVelocity(), Boss05Entity::MOVE_VELOCITY);
    EXPECT_EQ(boss.tickMod, 1);
    const struct {
        const char* flag;
        bool Entity::*field;
        bool value;
    } flags[] = {{"ignoreShield", &Entity::ignoreShield, true},
                 {"immuneToFreeze", &Entity::immuneToFreeze, true},
                 {"lockOnable", &Entity::lockOnable, false},
                 {"oinkable", &Entity::oinkable, false}};
    for (const auto& f : flags) {
        SCOPED_TRACE(f.flag);
        EXPECT_EQ(boss.*f.field, f.value);
        // A value the level gives wins.
        EXPECT_EQ(run.boss(BOSS_X, BOSS_Y + 800, {{f.flag, !f.value}}).*f.field, !f.value);
    }
}

// What one hit does, by the body it touches and the state the boss is in.
TEST(DuzivazHits, OnlyAnOpenLauncherAndTheStunnedBodyTakeDamage) {
    const struct {
        const char* what;
        std::optional<std::string> body;
        bool open, destroyed, stunned;
        bool counts;
        double bossHps, launcherHps;
    } cases[] = {
        {"the sled", std::nullopt, true, false, true, false, 1000, 300},
        {"the body", "main", true, false, false, true, 1000, 300},
        {"the stunned body", "main", false, false, true, true, 975, 300},
        {"a closed launcher", "left", false, false, false, false, 1000, 300},
        {"a destroyed launcher", "left", true, true, false, false, 1000, 0},
        {"an open launcher", "left", true, false, false, true, 1000, 275},
        {"an open launcher of the stunned boss", "left", true, false, true, true, 1000, 275},
        {"no body of its own", "wing", true, false, true, false, 1000, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BossRun run;
        run.init();
        SoundProbe sounds({SoundService::DUZIVAZ_HURT, SoundService::DUZIVAZ_HURT2});
        Boss05Entity& boss = run.boss();
        boss.launchers[LEFT].open = c.open;
        if (c.destroyed) {
            boss.launchers[LEFT].destroyed = true;
            boss.launchers[LEFT].hps = 0;
        }
        boss.state[Boss05Entity::DROP_ATTACK_STARTED] = c.stunned;
        EXPECT_EQ(run.hit(boss, 25, c.body), c.counts);
        EXPECT_DOUBLE_EQ(boss.damageable()->hps, c.bossHps);
        EXPECT_DOUBLE_EQ(boss.launchers[LEFT].hps, c.launcherHps);
        EXPECT_EQ(sounds.playsSince(), c.bossHps < 1000 ? 1 : 0) << "it cries out only when its body is hurt";
    }
}

// Bacon from the south: across the sled alone it flies on; it is spent on the body, which keeps
// its hit points until the boss is stunned, or on an open launcher, which loses some.
TEST(DuzivazHits, BaconAcrossTheSledFliesOnAndOnTheBodyIsSpent) {
    const struct {
        const char* what;
        double x;  // from the boss's centre
        bool launcherOpen;
        bool fliesOn;
        double launcherHps;
    } cases[] = {
        {"across the sled's corner", -135, false, true, 300},
        {"through a closed launcher into the body", 20, false, false, 300},
        {"into an open launcher", 36, true, false, 300 - 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BossRun run;
        run.init();
        Boss05Entity& boss = run.boss();
        boss.unmotivated = true;  // no volleys
        boss.launchers[2].open = c.launcherOpen;
        run.step(3);
        // Slow, so that it is seen touching each body it crosses.
        Entity& bacon = run.make(std::string(Enums::EntityName::PEW_PEW_01), BOSS_X + c.x, BOSS_Y + 140, {{"angle", 270}, {"velocity", 5}});
        bacon.movement()->startMoving(0, -1);
        const EntityHandle shot = bacon.handle();
        double northmost = bacon.y;
        for (int frame = 0; frame < 60 && !BossRun::gone(shot); ++frame) {
            northmost = std::min(northmost, World::resolve(shot)->y);
            run.step();
        }
        if (c.fliesOn) {
            EXPECT_LT(northmost, BOSS_Y - 200) << "it flew on past the boss";
        } else {
            EXPECT_TRUE(BossRun::gone(shot));
            EXPECT_GT(northmost, BOSS_Y - 170) << "it stopped at the boss";
        }
        EXPECT_DOUBLE_EQ(boss.damageable()->hps, Boss05Entity::BOSS_HPS);
        EXPECT_DOUBLE_EQ(boss.launchers[2].hps, c.launcherHps);
    }
}

// One open launcher, hit after hit: heals stop at 300, and a hit that brings it to exactly 0
// destroys it; each hit fires "launcherDamage.left" with the name, the damage and the hit points.
TEST_F(Duzivaz, ALauncherTakesHitsDownToExactlyZeroAndHealsUpTo300) {
    Boss05Entity& boss = run.boss();
    boss.unmotivated = true;
    boss.launchers[LEFT].open = true;
    Fired left("launcherDamage.left"), any("launcherDamage");
    const struct {
        double damage;
        double hps;
        bool destroyed;
    } steps[] = {{100, 200, false}, {-250, 300, false}, {299, 1, false}, {1, 0, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "damage " << s.damage);
        ASSERT_TRUE(run.hit(boss, s.damage, LEFT));
        EXPECT_DOUBLE_EQ(boss.launchers[LEFT].hps, s.hps);
        EXPECT_EQ(boss.launchers[LEFT].destroyed, s.destroyed);
        EXPECT_TRUE(boss.launchers[LEFT].damaged);
        ASSERT_FALSE(left.events.empty());
        const utils::EventArgs& e = left.events.back();
        EXPECT_EQ(e.text(0), "left");
        EXPECT_DOUBLE_EQ(e.number(1), s.damage);
        EXPECT_DOUBLE_EQ(e.number(2), s.hps);
    }
    EXPECT_EQ(left.events.size(), 4u);
    EXPECT_FALSE(run.hit(boss, 10, LEFT)) << "a wreck takes no more hits";
    EXPECT_EQ(left.events.size(), 4u);
    boss.launchers[RIGHT].open = true;
    run.hit(boss, 10, RIGHT);
    EXPECT_EQ(any.events.size(), 5u) << "a listener of the plain name hears every launcher";
    EXPECT_DOUBLE_EQ(boss.getTotalLauncherHps(), 3 * 300 - 10);
}

// The explosion's flag is cleared 10 ticks after a hit, by that hit's own clearing, even when a
// later hit came in between.
TEST_F(Duzivaz, EachHitClearsTheDamagedFlagTenTicksAfterIt) {
    for (const bool secondHit : {false, true}) {
        SCOPED_TRACE(secondHit ? "hit again 5 ticks later" : "hit once");
        Boss05Entity& boss = run.boss();
        boss.unmotivated = true;
        boss.launchers[LEFT].open = true;
        const int hitTick = World::getCurrentTick();  // the tick the hit falls in
        run.hit(boss, 1, LEFT);
        run.ticks(5);
        if (secondHit) run.hit(boss, 1, LEFT);
        ASSERT_TRUE(run.ticksUntil([&] { return !boss.launchers[LEFT].damaged; }, 20));
        EXPECT_EQ(World::getCurrentTick() - 1, hitTick + Boss05Entity::LAUNCHER_DAMAGED_TICKS);
        World::unregisterEntity(boss);
    }
}

TEST_F(Duzivaz, TheLastLauncherDestroyedCancelsItsOrders) {
    Boss05Entity& boss = run.boss();
    boss.unmotivated = true;
    Order wait;
    wait.type = OrderType::WAIT;
    wait.duration = 1000;
    boss.setOrder(wait);
    for (std::size_t i = 0; i < entities::LAUNCHER_COUNT; ++i) {
        SCOPED_TRACE(LAUNCHERS[i].name);
        EXPECT_FALSE(boss.allLaunchersDead());
        EXPECT_TRUE(boss.hasOrders());
        EXPECT_DOUBLE_EQ(boss.getTotalLauncherHps(), 300.0 * static_cast<double>(entities::LAUNCHER_COUNT - i));
        run.destroyLauncher(boss, i);
    }
    EXPECT_TRUE(boss.allLaunchersDead());
    EXPECT_FALSE(boss.hasOrders());
    EXPECT_DOUBLE_EQ(boss.getTotalLauncherHps(), 0);
}

// With k launchers destroyed, each one left fires when a draw from 1 to 100 is below 65 + 10 k:
// the game's own draws, told by a twin of its seeded generator.
TEST_F(Duzivaz, TheFewerLaunchersAreLeftTheLikelierEachFires) {
    const struct {
        int destroyed;
        int below;
        double percent;
    } cases[] = {{0, 65, 64}, {1, 75, 74}, {2, 85, 84}, {3, 95, 94}};
    constexpr int VOLLEYS = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.destroyed << " destroyed");
        Boss05Entity& boss = run.boss();
        boss.unmotivated = true;
        for (int i = 0; i < c.destroyed; ++i) run.destroyLauncher(boss, static_cast<std::size_t>(i));
        utils::sharedRandom().seed(41);
        utils::Random twin(41);
        int asked = 0, fired = 0;
        for (int volley = 0; volley < VOLLEYS; ++volley) {
            boss.fire();
            for (std::size_t i = 0; i < entities::LAUNCHER_COUNT; ++i) {
                entities::LauncherState& launcher = boss.launchers[i];
                if (launcher.destroyed) {
                    EXPECT_FALSE(launcher.startedLaunch);
                    continue;
                }
                const bool fires = twin.between(1, 100) < c.below;
                ASSERT_EQ(launcher.startedLaunch, fires) << "volley " << volley << ", " << LAUNCHERS[i].name;
                ++asked;
                fired += fires ? 1 : 0;
                launcher.startedLaunch = false;
            }
            EXPECT_TRUE(boss.onCooldown());
        }
        EXPECT_NEAR(100.0 * fired / asked, c.percent, 6);
        World::unregisterEntity(boss);
    }
}

TEST_F(Duzivaz, VolleysComeEverySixteenTicksWithNoHeroAround) {
    Boss05Entity& boss = run.boss();
    std::vector<int> volleys;
    int seen = boss.endCooldown;
    for (int i = 0; i < 70; ++i) {
        run.ticks(1);
        if (boss.endCooldown != seen) volleys.push_back(seen = boss.endCooldown);
    }
    ASSERT_GE(volleys.size(), 4u);
    for (std::size_t i = 1; i < volleys.size(); ++i) EXPECT_EQ(volleys[i] - volleys[i - 1], 16);
}

// Fired on its own, the middle launcher sends its first rocket when the 500 ms have run out and
// the others two ticks apart, each straight down from 40 px below it, a Duzivaz rocket.
TEST_F(Duzivaz, ALauncherSendsOneToFiveRocketsTwoTicksApartAfterHalfASecond) {
    SoundProbe sounds({SoundService::ROCKET});
    Boss05Entity& boss = run.boss();
    boss.unmotivated = true;
    run.step(2);
    const int fireFrame = World::getCurrentFrame();
    boss.fireLauncher(LEFT_CENTER);
    std::vector<int> frames, ticks;
    for (int frame = 0; frame < 60; ++frame) {
        run.step();
        if (BossRun::rockets().size() > frames.size()) {
            frames.push_back(World::getCurrentFrame() - fireFrame);
            ticks.push_back(World::getCurrentTick());
        }
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_NEAR(frames.front(), 15, 1) << "500 ms of frames of 1000/30 ms";
    EXPECT_LE(frames.size(), 5u);
    // The first goes between two ticks, the others at their ticks.
    if (ticks.size() > 1) {
        EXPECT_NEAR(ticks[1] - ticks[0], Boss05Entity::TICKS_BETWEEN_ROCKETS, 1);
    }
    for (std::size_t i = 2; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], Boss05Entity::TICKS_BETWEEN_ROCKETS);
    EXPECT_EQ(sounds.playsSince(), static_cast<int>(frames.size()));
    for (Pewpew04Entity* rocket : BossRun::rockets()) {
        EXPECT_EQ(rocket->firingEntity, boss.handle());
        EXPECT_DOUBLE_EQ(rocket->params.value("angle", 0.0), 90);
        EXPECT_DOUBLE_EQ(rocket->params.value("x", 0.0), BOSS_X - 36);
        EXPECT_NEAR(rocket->params.value("y", 0.0), BOSS_Y + 30 + 40, 1e-9);
        EXPECT_TRUE(rocket->params.at("vidoSeeking").is_boolean());
        EXPECT_GT(rocket->yVelocity, 0);
    }
}

TEST(DuzivazVolleys, ALauncherDestroyedMidVolleyFiresNoMoreRockets) {
    const auto rocketsOf = [](bool destroyAfterTheFirst) {
        BossRun run;
        run.init(3);
        Boss05Entity& boss = run.boss();
        boss.unmotivated = true;
        boss.fireLauncher(LEFT_CENTER);
        run.ticksUntil([] { return !BossRun::rockets().empty(); }, 20);
        if (destroyAfterTheFirst) run.destroyLauncher(boss, LEFT_CENTER);
        run.ticks(12);
        return BossRun::rockets().size();
    };
    ASSERT_GE(rocketsOf(false), 2u) << "the seed gives a volley of several rockets";
    EXPECT_EQ(rocketsOf(true), 1u);
}

// The side launchers turn to the hero when his bearing from the launcher is within 45 degrees of
// their own angle (either way round); the middle ones always fire straight down.
TEST_F(Duzivaz, SideLaunchersAimAtTheHeroWithinFortyFiveDegreesOfTheirAngle) {
    Boss05Entity& boss = run.boss();
    boss.unmotivated = true;
    for (std::size_t i = 0; i < entities::LAUNCHER_COUNT; ++i) {
        SCOPED_TRACE(testing::Message() << "no hero, " << LAUNCHERS[i].name);
        boss.fireRocket(i);
        EXPECT_DOUBLE_EQ(BossRun::rockets().back()->params.value("angle", 0.0), LAUNCHERS[i].baseAngle);
    }
    Entity& hero = run.make(std::string(Enums::EntityName::PLAYER_01), BOSS_X, BOSS_Y + 400);
    run.step(3);
    ASSERT_EQ(boss.findPlayer(), &hero);
    const struct {
        std::size_t launcher;
        double bearing;  // of the hero, from the launcher
        bool aims;
    } cases[] = {{LEFT, 135, true},  {LEFT, 95, true},   {LEFT, 175, true},  {LEFT, 181, false}, {LEFT, 89, false},
                 {RIGHT, 45, true},  {RIGHT, 5, true},   {RIGHT, 85, true},  {RIGHT, 359, false}, {RIGHT, 90, false},
                 {LEFT_CENTER, 120, false}};
    for (const auto& c : cases) {
        const entities::LauncherConfig& launcher = LAUNCHERS[c.launcher];
        SCOPED_TRACE(testing::Message() << launcher.name << " at " << c.bearing);
        const double radians = c.bearing * std::numbers::pi / 180;
        const double fromX = boss.x + launcher.x, fromY = boss.y + launcher.y;
        run.place(hero, fromX + 300 * std::cos(radians), fromY + 300 * std::sin(radians));
        boss.fireRocket(c.launcher);
        const Pewpew04Entity& rocket = *BossRun::rockets().back();
        const double angle = rocket.params.value("angle", 0.0);
        EXPECT_NEAR(angle, c.aims ? c.bearing : launcher.baseAngle, 1e-6);
        const double out = angle * std::numbers::pi / 180;
        EXPECT_NEAR(rocket.params.value("x", 0.0), fromX + 40 * std::cos(out), 1e-6);
        EXPECT_NEAR(rocket.params.value("y", 0.0), fromY + 40 * std::sin(out), 1e-6);
    }
}

// With every launcher gone the boss hunts a hero it knows, but not before the cooldown of its
// last volley is over: it cries out, goes twice as fast and heads for 90 px above him.
TEST_F(Duzivaz, TheHuntBeginsOnTheFirstTickOffCooldownOfTheLastVolley) {
    SoundProbe sounds({SoundService::DUZIVAZ_PROSCIUTTO});
    Boss05Entity& boss = run.boss();
    Entity& hero = run.make(std::string(Enums::EntityName::PLAYER_01), BOSS_X, BOSS_Y + 700);
    run.ticks(1);
    ASSERT_TRUE(boss.onCooldown()) << "its first volley";
    const int volleyEnds = boss.endCooldown + 1;
    run.destroyLaunchers(boss);
    ASSERT_TRUE(run.ticksUntil([&] { return boss.hasOrders(); }, 40));
    EXPECT_EQ(World::getCurrentTick() - 1, volleyEnds);
    EXPECT_EQ(sounds.playsSince(), 1);
    const Order& hunt = *boss.getCurrentOrder();
    EXPECT_EQ(hunt.type, OrderType::ATTACK);
    EXPECT_EQ(hunt.target, hero.handle());
    EXPECT_EQ(hunt.offsetY, Boss05Entity::HUNT_OFFSET_Y);
    EXPECT_DOUBLE_EQ(boss.movement()->getMaxVelocity(), 2 * Boss05Entity::MOVE_VELOCITY);
    run.ticks(10);
    EXPECT_EQ(sounds.playsSince(), 0) << "one cry per hunt";
}

TEST_F(Duzivaz, WithoutAKnownHeroItWaitsAndHuntsTheFirstOneThatComes) {
    Boss05Entity& boss = run.boss();
    run.destroyLaunchers(boss);
    run.ticks(30);
    EXPECT_FALSE(boss.hasOrders());
    Entity& hero = run.make(std::string(Enums::EntityName::PLAYER_01), BOSS_X + 300, BOSS_Y + 600);
    ASSERT_TRUE(run.ticksUntil([&] { return boss.hasOrders(); }, 5));
    EXPECT_EQ(boss.getCurrentOrder()->target, hero.handle());
    // Found once, he stays its hero, though another comes closer.
    Entity& other = run.make(std::string(Enums::EntityName::PLAYER_01), BOSS_X, BOSS_Y + 300);
    run.ticks(2);
    EXPECT_EQ(boss.findPlayer(), &hero);
    EXPECT_NE(boss.findPlayer(), &other);
}

// The stomp phase's round: the hunt brings the hero within reach, the boss drops 64 px, stomps 2
// ticks after the drop began, lies stunned until 25 ticks after the drop ended, rises 64 px and
// hunts again.
TEST_F(Duzivaz, ItDropsOntoTheHeroStompsLiesStunnedAndRises) {
    Boss05Entity& boss = run.boss();
    Entity& hero = run.make(std::string(Enums::EntityName::PLAYER_01), BOSS_X, BOSS_Y + 450);
    run.listen({"damage.player-01." + std::to_string(hero.worldIndex)});
    Fired stomps("stomped.boss-05");
    run.destroyLaunchers(boss);
    ASSERT_TRUE(run.ticksUntil([&] { return boss.hasState(Boss05Entity::DROP_ATTACK_STARTED); }, 200)) << "it never reached him";
    ASSERT_EQ(topOf(boss), OrderType::MOVE);
    const Order drop = *boss.getCurrentOrder();
    EXPECT_TRUE(drop.moveDirectly);
    EXPECT_NEAR(*drop.x, boss.x, 2);
    EXPECT_NEAR(*drop.y, boss.y + Boss05Entity::DROP_DISTANCE, 2);
    const double dropFrom = *drop.y - Boss05Entity::DROP_DISTANCE;
    EXPECT_DOUBLE_EQ(boss.movement()->getMaxVelocity(), 3 * (1 + 1 + 2)) << "hunting and dropping";

    // Tick by tick from the drop's start: the stomp, the dropped tick, the drop's end, the rise.
    const int dropTick = World::getCurrentTick() - 1;
    std::optional<int> stompTick, endTick, riseTick;
    int droppedTicks = 0;
    double endY = 0;
    for (int i = 0; i < 60 && !riseTick; ++i) {
        run.ticks(1);
        const int tick = World::getCurrentTick() - 1;
        if (!stompTick && !stomps.events.empty()) stompTick = tick;
        droppedTicks += boss.hasState(Boss05Entity::DROP_ATTACK_DROPPED) ? 1 : 0;
        if (!endTick && !boss.hasOrders()) {
            endTick = tick;
            endY = boss.y;
            EXPECT_DOUBLE_EQ(boss.movement()->getMaxVelocity(), 3 * (1 + 1)) << "the drop's speed goes with it";
        }
        if (!boss.hasState(Boss05Entity::DROP_ATTACK_STARTED)) riseTick = tick;
    }
    ASSERT_TRUE(stompTick && endTick && riseTick);
    EXPECT_EQ(*stompTick, dropTick + Boss05Entity::STOMP_DELAY_TICKS);
    EXPECT_EQ(droppedTicks, 1);
    EXPECT_EQ(*riseTick, *endTick + Boss05Entity::STUNNED_TICKS);
    EXPECT_NEAR(endY - dropFrom, Boss05Entity::DROP_DISTANCE, 10);

    ASSERT_EQ(stomps.events.size(), 1u);
    EXPECT_TRUE(stomps.events[0].boolean(0));
    EXPECT_DOUBLE_EQ(hero.damageable()->hps, 100 - Boss05Entity::HERO_STOMP_DAMAGE);
    ASSERT_EQ(run.heard.size(), 1u);
    EXPECT_EQ(run.heard[0].entities, (std::vector<EntityHandle>{hero.handle(), boss.handle()})) << "the boss is the source";

    ASSERT_EQ(topOf(boss), OrderType::MOVE);
    EXPECT_NEAR(*boss.getCurrentOrder()->y, boss.y - Boss05Entity::DROP_DISTANCE, 2);
    const double riseFrom = boss.y;
    ASSERT_TRUE(run.ticksUntil([&] { return topOf(boss) == OrderType::ATTACK; }, 30)) << "it never hunted again";
    EXPECT_LT(boss.y, riseFrom - 40);
}

// The stomp reaches 250 px: the hero takes 10 from the boss (his shield lets it through, his
// charge does not) and is thrown back with a force of 50; the event tells whether he was hurt.
TEST(DuzivazStomp, HurtsAndThrowsBackTheHeroUnlessHisChargeBlocksIt) {
    const struct {
        const char* what;
        double distance;
        bool shielded, charging;
        bool hurt;
    } cases[] = {{"near", 200, false, false, true},
                 {"shielded", 200, true, false, true},
                 {"charging", 200, false, true, false},
                 {"out of reach", 320, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BossRun run;
        run.init();
        SoundProbe sounds({SoundService::DUZIVAZ_STOMP});
        Boss05Entity& boss = run.boss();
        boss.unmotivated = true;
        auto& hero = run.make<entities::Player01Entity>(std::string(Enums::EntityName::PLAYER_01), BOSS_X + c.distance, BOSS_Y);
        if (c.shielded) hero.activateShield();
        hero.state["charging"] = c.charging;
        Fired stomps("stomped.boss-05");
        run.step(3);
        hero.getOutsideForces();
        boss.doStomp();
        ASSERT_EQ(stomps.events.size(), 1u);
        EXPECT_EQ(stomps.events[0].boolean(0), c.hurt);
        EXPECT_EQ(sounds.playsSince(), 1);
        EXPECT_DOUBLE_EQ(hero.damageable()->hps, c.hurt ? 90 : 100);
        const std::vector<engine::Force> forces = hero.getOutsideForces();
        if (c.distance > 250) {
            EXPECT_TRUE(forces.empty());
            EXPECT_FALSE(hero.movement()->movement.paralyzed);
            continue;
        }
        ASSERT_EQ(forces.size(), 1u);
        EXPECT_NEAR(forces[0].x, 2 * Boss05Entity::STOMP_PUSH_VELOCITY, 1);
        EXPECT_NEAR(forces[0].y, 0, 1);
        EXPECT_TRUE(hero.movement()->movement.paralyzed);
    }
}

TEST_F(Duzivaz, TheStompHurtsEnemiesNearItFiftyAndThrowsThemBackForFourTicks) {
    Boss05Entity& boss = run.boss();
    boss.unmotivated = true;
    Entity& near = run.make(std::string(Enums::EntityName::MOB_01), BOSS_X, BOSS_Y - 230);
    Entity& far = run.make(std::string(Enums::EntityName::MOB_01), BOSS_X - 300, BOSS_Y + 200);
    for (Entity* mob : {&near, &far}) mob->unmotivated = true;
    Fired stomps("stomped.boss-05");
    run.step(3);
    near.getOutsideForces();
    const int stompTick = World::getCurrentTick();
    boss.doStomp();
    ASSERT_EQ(stomps.events.size(), 1u);
    EXPECT_FALSE(stomps.events[0].boolean(0)) << "no hero in reach";
    EXPECT_DOUBLE_EQ(near.damageable()->hps, 100 - Boss05Entity::NON_HERO_STOMP_DAMAGE);
    EXPECT_DOUBLE_EQ(far.damageable()->hps, 100);
    const std::vector<engine::Force> forces = near.getOutsideForces();
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_NEAR(forces[0].x, 0, 1);
    EXPECT_NEAR(forces[0].y, -Boss05Entity::STOMP_PUSH_VELOCITY, 1);
    EXPECT_TRUE(far.getOutsideForces().empty());
    EXPECT_TRUE(near.movement()->movement.paralyzed);
    ASSERT_TRUE(run.ticksUntil([&] { return !near.movement()->movement.paralyzed; }, 10));
    EXPECT_EQ(World::getCurrentTick() - 1, stompTick + Boss05Entity::NON_HERO_RECOVERY_TICKS);
}

// A hungry spell lasts 20 ticks and the next one begins 50 to 400 ticks after the tick that
// follows its start, so spells never overlap.
TEST_F(Duzivaz, HungrySpellsOfTwentyTicksComeFiftyToFourHundredTicksApart) {
    Boss05Entity& boss = run.boss();
    run.destroyLaunchers(boss);  // and no hero: nothing else to do
    std::vector<int> starts, lengths;
    bool hungry = false;
    for (int i = 0; i < 1600; ++i) {
        run.ticks(1);
        const bool now = boss.hasState(Boss05Entity::HUNGRY);
        if (now && !hungry) {
            starts.push_back(World::getCurrentTick());
            lengths.push_back(0);
        }
        if (now) ++lengths.back();
        hungry = now;
    }
    ASSERT_GE(starts.size(), 4u);
    lengths.pop_back();  // the last may be cut short
    for (int length : lengths) EXPECT_EQ(length, Boss05Entity::EXPRESSION_TICKS);
    std::set<int> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const int gap = starts[i] - starts[i - 1];
        EXPECT_GE(gap, Boss05Entity::MIN_EXPRESSION_TICKS + 1);
        EXPECT_LE(gap, Boss05Entity::MAX_EXPRESSION_TICKS + 1);
        gaps.insert(gap);
    }
    EXPECT_GT(gaps.size(), 1u) << "a random wait";
}

// The launch delay is real time: a launch asked for just before a pause sends its first rocket
// while the World stands; the rest are the boss's scheduled actions and wait for it.
TEST(DuzivazTimers, ALaunchAskedForJustBeforeAPauseSendsItsFirstRocket) {
    BossRun run;
    run.init(3);
    Boss05Entity& boss = run.boss();
    boss.unmotivated = true;
    boss.fireLauncher(LEFT_CENTER);
    World::pause();
    const int tick = World::getCurrentTick();
    run.realTime(700);
    EXPECT_EQ(BossRun::rockets().size(), 1u);
    EXPECT_EQ(World::getCurrentTick(), tick);
    World::resume();
    run.ticks(12);
    EXPECT_GE(BossRun::rockets().size(), 2u) << "the seed gives a volley of several rockets";
}

// The boss removed, or its World ended, with a launch pending, a hatch open and the shockwave
// showing: nothing fires later, and no timer is left.
TEST(DuzivazTimers, TheBossGoneMidAttackLeavesNothingFiring) {
    for (const bool worldEnds : {false, true}) {
        SCOPED_TRACE(worldEnds ? "the World ends" : "the boss is removed");
        BossRun run;
        const std::size_t withoutWorld = run.timers().activeCount();
        run.init();
        Boss05Entity& boss = run.boss();
        boss.unmotivated = true;
        run.step(2);
        const std::size_t before = run.timers().activeCount();
        boss.fireLauncher(LEFT);
        run.step(2);
        boss.state[Boss05Entity::DROP_ATTACK_DROPPED] = true;
        boss.updated();
        run.step(2);
        const auto& look = dynamic_cast<sprites::Boss05Sprite&>(*World::getSprite(boss.worldIndex));
        ASSERT_TRUE(boss.launchers[LEFT].open);
        ASSERT_TRUE(look.shockwave()->isVisible());
        ASSERT_GT(run.timers().activeCount(), before);
        const EntityHandle handle = boss.handle();
        if (worldEnds) {
            World::destroy();
            EXPECT_EQ(run.timers().activeCount(), withoutWorld);
            run.realTime(3000);
            continue;
        }
        World::unregisterEntity(boss);
        run.realTime(3000);
        EXPECT_EQ(World::resolve(handle), nullptr);
        EXPECT_TRUE(BossRun::rockets().empty());
        EXPECT_EQ(run.timers().activeCount(), before);
    }
}

}  // namespace
