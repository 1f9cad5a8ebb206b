// The Ruvavar: damage that works backwards and that only Vegans and the hero's harmful shots
// deal, the hunt for the hero with its bite and chewing, the shove that sends Vegans home, and
// that an ended World leaves none of his work running.
#include "scripts/entities/boss02_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/scripts/entities/characters_test_support.h"
#include "game/scripts/entities/sound_probe.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/sprites/boss02_sprite.h"
#include "scripts/utils/geometry.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using engine::Order;
using entities::Boss02Entity;
using entities::Mob02Entity;
using Enums::OrderType;
using services::SoundService;
namespace World = engine::World;

// The Ruvavar's kind, and stand-ins for his sheets and the hero's shots' pictures.
engine::EntityTypeLookup ruvavarOn(CharacterRun& run) {
    const std::filesystem::path resources = run.folders.folders.resources();
    for (const std::string& sheet : sprites::Boss02Sprite::sheetFiles())
        platform::testing::writeSolidPng(resources / sheet, 8, 8, {120, 160, 110, 255});
    for (const char* shot : {"images/ammo/pew_pew01.png", "images/ammo/pew_pew02.png"})
        platform::testing::writeSolidPng(resources / shot, 8, 8, {220, 120, 90, 255});
    return {{std::string(Enums::EntityName::BOSS_02),
             {[](engine::EntityParams p) { return std::make_unique<Boss02Entity>(std::move(p)); },
              [](engine::SpriteParams p) { return std::make_unique<sprites::Boss02Sprite>(std::move(p)); }}}};
}

OrderType topOf(Entity& e) { return e.getCurrentOrder() ? e.getCurrentOrder()->type : OrderType::WAIT; }
double hpsOf(const Entity& e) { return e.damageable()->hps; }
double speedOf(const Entity& e) { return e.movement()->getMaxVelocity(); }
std::string damageEvent(const Entity& e) { return "damage.boss-02." + std::to_string(e.worldIndex); }

class Ruvavar : public testing::Test {
protected:
    void SetUp() override { run.init(7, ruvavarOn(run)); }
    Boss02Entity& boss(double x, double y) { return run.make<Boss02Entity>("boss-02", x, y, {{"skipRise", true}}); }
    // A Vegan standing where it is put; it feeds nobody.
    Mob02Entity& vegan(CharacterRun& in, double x, double y) {
        auto& v = in.make<Mob02Entity>("mob-02", x, y, {{"conversionPercentage", 0}});
        v.unmotivated = true;
        return v;
    }
    CharacterRun run;
};

TEST_F(Ruvavar, HeIsABossThatShieldsIceAndLockOnDoNotStop) {
    Boss02Entity& ruvavar = boss(600, 1100);
    EXPECT_TRUE(ruvavar.ignoreShield);
    EXPECT_TRUE(ruvavar.immuneToFreeze);
    EXPECT_FALSE(ruvavar.lockOnable);
    EXPECT_TRUE(ruvavar.oinkable);
    EXPECT_EQ(ruvavar.tickMod, 1);
    EXPECT_EQ(hpsOf(ruvavar), 200);
    EXPECT_EQ(ruvavar.damageable()->maximumHps, std::optional<double>(200));
}

// What a hit does to him, by its source (a shot stands for its shooter) and its damage: taken
// off, then given back twice over, within 0 and 200; he groans at a multiple of ten after a
// Vegan's hit and cries out when he dies.
TEST_F(Ruvavar, OnlyVegansHurtHimAndTheHerosBaconHealsHim) {
    enum class From { heroShot, vegan, veganShot, enemyShot, nobody };
    struct Case {
        const char* name;
        double hps;
        From from;
        double damage;
        double after;
        bool applied;
        int sound;  // 0: none
    };
    const Case cases[] = {
        {"bacon at 150", 150, From::heroShot, 25, 175, true, 0},
        {"bacon at full health", 200, From::heroShot, 25, 200, true, 0},
        {"bacon at 10, cut at 0 first", 10, From::heroShot, 25, 50, true, 0},
        {"the hero's carrot", 150, From::heroShot, -25, 150, false, 0},
        {"a Vegan's feeding", 150, From::vegan, -200, 0, true, SoundService::RUVAVAR_DEAD},
        {"a Vegan's -20 at 130", 130, From::vegan, -20, 110, true, SoundService::RUVAVAR_HURT},
        {"a Vegan's -15 at 130", 130, From::vegan, -15, 115, true, 0},
        {"a Vegan's -20 at full health, twice over", 200, From::vegan, -20, 160, true, SoundService::RUVAVAR_HURT},
        {"a shot a Vegan stands for", 130, From::veganShot, -20, 110, true, SoundService::RUVAVAR_HURT},
        {"a Vido Enthusiast's fork", 150, From::enemyShot, 5, 150, false, 0},
        {"a blow without a source", 150, From::nobody, 25, 150, false, 0},
    };
    Entity& hero = run.make("player-01", 200, 1700);
    Mob02Entity& feeder = vegan(run, 200, 400);
    Entity& thrower = run.make("mob-03", 2900, 1700);
    thrower.unmotivated = true;
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each sound is told by a probe that has only its file.
        for (int sound : {SoundService::RUVAVAR_HURT, SoundService::RUVAVAR_DEAD}) {
            Boss02Entity& ruvavar = boss(600 + 150 * (made % 14), 900 + 200 * (made / 14));
            ++made;
            ruvavar.damageable()->hps = c.hps;
            Entity* source = nullptr;
            if (c.from == From::heroShot) source = &run.shot(hero, ruvavar.x, ruvavar.y);
            if (c.from == From::vegan) source = &feeder;
            if (c.from == From::veganShot) source = &run.shot(feeder, ruvavar.x, ruvavar.y);
            if (c.from == From::enemyShot) source = &run.shot(thrower, ruvavar.x, ruvavar.y);
            run.heard.clear();
            run.listen({damageEvent(ruvavar), "death.boss-02"});
            projectiletest::SoundProbe probe({sound});
            EXPECT_EQ(ruvavar.damageable()->applyDamage(c.damage, source), c.applied);
            EXPECT_EQ(hpsOf(ruvavar), c.after);
            EXPECT_EQ(probe.playsSince(), c.sound == sound ? 1 : 0) << "sound " << sound;
            const bool dies = c.after == 0;
            std::vector<std::string> heard;
            if (dies) heard.push_back("death.boss-02");
            if (c.applied) heard.push_back(damageEvent(ruvavar));
            EXPECT_EQ(run.heardNames(), heard);
            EXPECT_EQ(ruvavar.hasState("damaged"), c.applied && !dies);
            EXPECT_EQ(ruvavar.hasState("dead"), dies);
            run.subscriptions.clear();
        }
    }
}

// The real shots: bacon is used up healing him; a carrot flies on through him.
TEST_F(Ruvavar, TheHerosBaconIsSpentOnHimAndHisCarrotsFlyThrough) {
    Entity& hero = run.make("player-01", 200, 1700);
    Boss02Entity& ruvavar = boss(2500, 600);
    ruvavar.damageable()->hps = 150;
    run.listen({damageEvent(ruvavar)});
    const auto fire = [&](const char* kind) {
        Entity& shot = run.make(kind, ruvavar.x - 200, ruvavar.y, {{"angle", 0}, {"firingEntity", engine::handleValue(hero.handle())}});
        shot.movement()->startMoving(1, 0);
        return shot.handle();
    };
    const engine::EntityHandle carrot = fire("pewpew-02");
    run.ticks(6);
    ASSERT_FALSE(CharacterRun::gone(carrot));
    EXPECT_GT(World::resolve(carrot)->x, ruvavar.x + 100) << "the carrot flew on past him";
    EXPECT_EQ(hpsOf(ruvavar), 150);
    EXPECT_TRUE(run.heard.empty());
    const engine::EntityHandle bacon = fire("pewpew-01");
    ASSERT_TRUE(run.ticksUntil([&] { return CharacterRun::gone(bacon); }, 6)) << "the bacon was not used up";
    EXPECT_EQ(hpsOf(ruvavar), 175);
    EXPECT_EQ(run.heard.size(), 1u);
}

// He hunts the hero a fifth faster than he walks, bites him once and stands chewing for ten
// ticks, then hunts again. The bite ends the hunt from within the hunt itself: afterwards he
// stands still with no orders, wherever in his reach the hero was.
TEST_F(Ruvavar, HuntsTheHeroBitesHimAndChewsBeforeHuntingAgain) {
    Entity& hero = run.make("player-01", 1000, 1100);
    Boss02Entity& ruvavar = boss(600, 1100);
    run.ticks(1);
    ASSERT_EQ(topOf(ruvavar), OrderType::ATTACK);
    EXPECT_EQ(ruvavar.getCurrentOrder()->target, hero.handle());
    EXPECT_FALSE(ruvavar.getCurrentOrder()->requireVisibility);
    EXPECT_NEAR(speedOf(ruvavar), 5.5 * 1.2, 1e-9);
    ASSERT_TRUE(run.ticksUntil([&] { return hpsOf(hero) < 100; }, 60)) << "he never bit the hero";
    EXPECT_EQ(hpsOf(hero), 80);
    EXPECT_FALSE(ruvavar.hasOrders());
    EXPECT_FALSE(ruvavar.movement()->isMoving());
    EXPECT_NEAR(speedOf(ruvavar), 5.5, 1e-9);
    EXPECT_TRUE(ruvavar.hasState(Boss02Entity::GOBBLING));
    for (int tick = 1; tick < Boss02Entity::CHEWING_TICKS; ++tick) {
        run.ticks(1);
        ASSERT_TRUE(ruvavar.hasState(Boss02Entity::GOBBLING)) << tick << " ticks after the bite";
        ASSERT_FALSE(ruvavar.hasOrders()) << tick << " ticks after the bite";
    }
    EXPECT_EQ(hpsOf(hero), 80);
    ASSERT_TRUE(run.ticksUntil([&] { return topOf(ruvavar) == OrderType::ATTACK; }, 3));
    EXPECT_FALSE(ruvavar.hasState(Boss02Entity::GOBBLING));
}

// While the level walks him to a waypoint he does not turn on the hero; once there he does.
TEST_F(Ruvavar, AWalkTheLevelSendsHimOnComesBeforeTheHunt) {
    run.make("player-01", 1000, 1100);
    Boss02Entity& ruvavar = boss(600, 1100);
    Order walk;
    walk.type = OrderType::MOVE;
    walk.moveDirectly = true;
    walk.x = 600;
    walk.y = 1300;
    ruvavar.setOrder(walk);
    run.ticks(2);
    EXPECT_EQ(topOf(ruvavar), OrderType::MOVE);
    ASSERT_TRUE(run.ticksUntil([&] { return topOf(ruvavar) == OrderType::ATTACK; }, 40));
    EXPECT_NEAR(ruvavar.y, 1300, 30);
}

// Armed 75 to 150 ticks before, he shoves every Vegan he sees within 128 px: each is pushed
// away and carried by the push for 4 ticks, the first three then leave, and he speeds up by 0.2
// for each Vegan beyond two, for 30 ticks, shouting "VIDO!".
TEST(RuvavarShove, PushesTheVegansAwaySendsThreeHomeAndSpeedsUpForMoreThanTwo) {
    struct Case {
        int vegans;
        int leaving;
        double speedUp;
    };
    for (const Case c : {Case{1, 1, 0}, Case{3, 3, 0.2}, Case{4, 3, 0.4}}) {
        SCOPED_TRACE(testing::Message() << c.vegans << " Vegans");
        CharacterRun own;
        own.init(7, ruvavarOn(own));
        auto& ruvavar = own.make<Boss02Entity>("boss-02", 1500, 1000, {{"skipRise", true}});
        std::vector<Mob02Entity*> vegans;
        for (int i = 0; i < c.vegans; ++i) {
            const double angle = i * 90 * std::numbers::pi / 180;
            auto& v = own.make<Mob02Entity>("mob-02", 1500 + 100 * std::cos(angle), 1000 + 100 * std::sin(angle), {{"conversionPercentage", 0}});
            v.unmotivated = true;
            vegans.push_back(&v);
        }
        std::vector<engine::EntityHandle> handles;
        for (const Mob02Entity* v : vegans) handles.push_back(v->handle());
        const auto shoved = [&] { return ruvavar.speech.text == Boss02Entity::SHOUT; };
        ASSERT_TRUE(own.ticksUntil(shoved, Boss02Entity::SHOVE_MAX_TICKS + 2)) << "he never shoved";
        const int shoveTick = World::getCurrentTick();
        EXPECT_GE(shoveTick, Boss02Entity::SHOVE_MIN_TICKS);
        EXPECT_NEAR(speedOf(ruvavar), 5.5 * (1 + c.speedUp), 1e-9);
        for (const Mob02Entity* v : vegans) EXPECT_TRUE(v->movement()->movement.paralyzed);
        // Four of the Vegan's own ticks, which come every second World tick.
        own.ticks(2);
        for (const Mob02Entity* v : vegans) {
            EXPECT_TRUE(v->movement()->movement.paralyzed) << "released early";
            const auto body = World::getSprite(v->worldIndex)->getComposite();
            EXPECT_GT(utils::Geometry::distance(ruvavar.x, ruvavar.y, body->getX(), body->getY()), 130) << "not pushed away";
            EXPECT_FALSE(v->hasState(Mob02Entity::BORED));
        }
        own.ticks(3);
        int leaving = 0;
        for (const Mob02Entity* v : vegans) {
            EXPECT_FALSE(v->movement()->movement.paralyzed);
            leaving += v->hasState(Mob02Entity::BORED) ? 1 : 0;
        }
        EXPECT_EQ(leaving, c.leaving);
        // The cycle arms again at once; the speed-up lasts 30 ticks.
        EXPECT_TRUE(ruvavar.hasState(Boss02Entity::READY_FOR_VEGANS));
        EXPECT_FALSE(ruvavar.hasState(Boss02Entity::LOOKING_FOR_VEGANS));
        own.ticks(shoveTick + Boss02Entity::ANTI_VEGAN_TICKS - 1 - World::getCurrentTick());
        EXPECT_NEAR(speedOf(ruvavar), 5.5 * (1 + c.speedUp), 1e-9);
        own.ticks(2);
        EXPECT_NEAR(speedOf(ruvavar), 5.5, 1e-9);
    }
}

// A Vegan within 128 px that a wall hides is no reason to shove; a Vegan in sight is, and then
// only the one in sight is pushed.
TEST(RuvavarShove, AVeganBehindAWallIsNotCounted) {
    CharacterRun run(true);  // the wall: x 1280 to 1344, y 128 to 768
    run.init(7, ruvavarOn(run));
    auto& ruvavar = run.make<Boss02Entity>("boss-02", 1240, 400, {{"skipRise", true}});
    const auto standing = [&](double x, double y) -> Mob02Entity& {
        auto& v = run.make<Mob02Entity>("mob-02", x, y, {{"conversionPercentage", 0}});
        v.unmotivated = true;
        return v;
    };
    Mob02Entity& hidden = standing(1366, 400);
    run.ticks(Boss02Entity::SHOVE_MAX_TICKS + 2);
    EXPECT_TRUE(ruvavar.hasState(Boss02Entity::LOOKING_FOR_VEGANS));
    EXPECT_EQ(ruvavar.speech.text, "");
    EXPECT_FALSE(hidden.movement()->movement.paralyzed);
    Mob02Entity& seen = standing(1240, 520);
    ASSERT_TRUE(run.ticksUntil([&] { return ruvavar.speech.text == Boss02Entity::SHOUT; }, 3));
    EXPECT_TRUE(seen.movement()->movement.paralyzed);
    EXPECT_FALSE(hidden.movement()->movement.paralyzed);
    EXPECT_NEAR(speedOf(ruvavar), 5.5, 1e-9);
}

// The World ends in the middle of everything he has started: the rise on the World's clock, the
// chewing, the Vegans held by his shove. Nothing of it runs on, and no timer is left behind.
TEST(RuvavarEnds, AWorldEndedMidShoveAndMidBiteLeavesNothingRunning) {
    CharacterRun run;
    platform::Timers& timers = run.harness.runtime().timers();
    const std::size_t before = timers.activeCount();
    run.init(7, ruvavarOn(run));
    const std::size_t worldsOwn = timers.activeCount();
    Entity& hero = run.make("player-01", 1040, 1100);
    auto& ruvavar = run.make<Boss02Entity>("boss-02", 1000, 1100);
    EXPECT_TRUE(ruvavar.hasState(Boss02Entity::RISING));
    EXPECT_GT(timers.activeCount(), worldsOwn) << "the rise runs on a timer";
    for (int i = 0; i < 4; ++i) {
        auto& v = run.make<Mob02Entity>("mob-02", 1000 + (i % 2 ? 90 : -90), 1000 + 60 * i, {{"conversionPercentage", 0}});
        v.unmotivated = true;
    }
    // Ready to shove at his next tick, and the hero in his jaws.
    ruvavar.state[Boss02Entity::READY_FOR_VEGANS] = true;
    ruvavar.state[Boss02Entity::LOOKING_FOR_VEGANS] = true;
    ASSERT_TRUE(run.ticksUntil([&] { return ruvavar.hasState(Boss02Entity::GOBBLING); }, 10));
    ASSERT_EQ(ruvavar.speech.text, Boss02Entity::SHOUT);
    EXPECT_LT(hero.damageable()->hps, 100);
    run.listen({"bored", "damage", "death"});
    World::destroy();
    EXPECT_EQ(timers.activeCount(), before);
    run.step(static_cast<int>(sprites::Boss02Sprite::RISE_SHOWN / World::PHYSICS_STEP_MS) + 30);
    EXPECT_TRUE(run.heard.empty());
}

}  // namespace
