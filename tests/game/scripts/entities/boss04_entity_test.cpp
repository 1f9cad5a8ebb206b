// The Sauce Boss: the cover cycle (down, along, up, throw), damage only while he stands out of
// cover, whom he throws at, where his shots go, a map too narrow to slide on, and that nothing
// of a throw is left once he or the World is gone.
#include "scripts/entities/boss04_entity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/sprites/boss04_sprite.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/number.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using engine::Order;
using entities::Boss04Entity;
using Enums::OrderType;
namespace World = engine::World;

constexpr double POST_X = 1500, POST_Y = 600;

// The Sauce Boss's kind, and stand-ins for his sheets and the bacon's picture.
engine::EntityTypeLookup sauceBossOn(CharacterRun& run) {
    const std::filesystem::path resources = run.folders.folders.resources();
    for (const std::string& sheet : sprites::Boss04Sprite::sheetFiles())
        platform::testing::writeSolidPng(resources / sheet, 8, 8, {240, 236, 224, 255});
    platform::testing::writeSolidPng(resources / "images/ammo/pew_pew01.png", 8, 8, {220, 120, 90, 255});
    return {{std::string(Enums::EntityName::BOSS_04),
             {[](engine::EntityParams p) { return std::make_unique<Boss04Entity>(std::move(p)); },
              [](engine::SpriteParams p) { return std::make_unique<sprites::Boss04Sprite>(std::move(p)); }}}};
}

Boss04Entity& sauceBoss(CharacterRun& run, double x = POST_X, double y = POST_Y) { return run.make<Boss04Entity>("boss-04", x, y); }
// A hero without the real one's turning parts, which a jump across the map would leave behind
// (their joints would drag him back): the tests that move him about use him.
Entity& movableHero(CharacterRun& run, double x, double y) { return run.make("walker", x, y, {{"categories", {"hero"}}}); }
double speedOf(const Entity& e) { return e.movement()->velocity; }
bool throwing(const Entity& boss) {
    return boss.hasState(Boss04Entity::ATTACKING_WITH_CLEAVER) || boss.hasState(Boss04Entity::ATTACKING_WITH_SAUCE);
}
// The direction from one point to another, 0 to 360.
double bearing(double x1, double y1, double x2, double y2) {
    return utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(x1, y1, x2, y2), 360);
}
double angleGap(double a, double b) { return std::abs(utils::Number::floorMod(a - b + 180, 360) - 180); }
// Where the entity's body is now (the entity learns it at its sprite's next physics step).
utils::Geometry::Point bodyOf(const Entity& e) {
    const auto composite = World::getSprite(e.worldIndex)->getComposite();
    return {composite->getX(), composite->getY()};
}
// Where the thrower stood when the shot left: 50 px back along its flight.
utils::Geometry::Point throwerOf(const utils::Value& shot) {
    const utils::Geometry::Point along = utils::Geometry::coordinatesFromDegrees(shot.at("angle").get<double>());
    return {shot.at("x").get<double>() - 50 * along.x, shot.at("y").get<double>() - 50 * along.y};
}

class SauceBoss : public testing::Test {
protected:
    void SetUp() override { run.init(7, sauceBossOn(run)); }
    CharacterRun run;
};

TEST_F(SauceBoss, HeIsABossThatShieldsIceLockOnAndTheOinkDoNotStop) {
    Boss04Entity& boss = sauceBoss(run);
    EXPECT_TRUE(boss.ignoreShield);
    EXPECT_TRUE(boss.immuneToFreeze);
    EXPECT_FALSE(boss.lockOnable);
    EXPECT_FALSE(boss.oinkable);
    EXPECT_EQ(boss.tickMod, 1);
    EXPECT_EQ(boss.damageable()->hps, 500);
    EXPECT_EQ(boss.exposedY, POST_Y);
    EXPECT_EQ(boss.coverY, POST_Y + 128);
}

// One round: straight down 128 px at 120 px/s, along the cover line at 600 px/s to a whole
// number at least 128 px from the map's sides, straight up again at 120 px/s; on arrival he is
// out of cover and throws: the shots come 3 ticks later, the throw shows for 8 and he rests for
// 10, after which the next round begins.
TEST_F(SauceBoss, SinksSlidesRisesAndThrowsThenRestsBeforeTheNextRound) {
    Entity& hero = movableHero(run, POST_X, POST_Y + 500);
    Boss04Entity& boss = sauceBoss(run);
    run.ticks(1);
    ASSERT_EQ(boss.orders.size(), 3u);
    EXPECT_TRUE(boss.inCover);
    const double newX = *boss.getNthOrder(1)->x;
    EXPECT_EQ(newX, std::floor(newX));
    EXPECT_GE(newX, 128);
    EXPECT_LE(newX, 48 * 64 - 128);
    struct Leg {
        const char* name;
        double x, y, speed;
    };
    const Leg legs[] = {{"sink", POST_X, POST_Y + 128, 2}, {"slide", newX, POST_Y + 128, 10}, {"rise", newX, POST_Y, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(legs[i].name);
        const Order& leg = *boss.getNthOrder(i);
        EXPECT_EQ(leg.type, OrderType::MOVE);
        EXPECT_TRUE(leg.moveDirectly);
        EXPECT_EQ(leg.x, legs[i].x);
        EXPECT_EQ(leg.y, legs[i].y);
    }
    int legTicks[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(legs[i].name);
        const std::size_t left = 3 - static_cast<std::size_t>(i);
        // The hero waits below where he comes up, within his reach.
        if (i == 2) run.place(hero, newX, POST_Y + 500);
        while (boss.orders.size() == left && legTicks[i] < 200) {
            EXPECT_EQ(speedOf(boss), legs[i].speed);
            EXPECT_TRUE(boss.inCover);
            EXPECT_FALSE(throwing(boss));
            run.ticks(1);
            ++legTicks[i];
        }
        // Within the tolerance of an arrival at his speed.
        EXPECT_NEAR(boss.x, legs[i].x, 30);
        EXPECT_NEAR(boss.y, legs[i].y, 20);
    }
    // 128 px at 120 px/s is about 11 ticks; the slide goes five times as fast.
    for (int i : {0, 2}) EXPECT_NEAR(legTicks[i], 11, 3) << legs[i].name;
    const double slideTicks = std::abs(newX - POST_X) / 60;
    EXPECT_NEAR(legTicks[1], slideTicks, 3 + slideTicks / 4);
    EXPECT_FALSE(boss.inCover);
    EXPECT_TRUE(throwing(boss));
    EXPECT_EQ(speedOf(boss), 10);
    const int thrown = World::getCurrentTick();
    const std::string ammo = boss.hasState(Boss04Entity::ATTACKING_WITH_CLEAVER) ? "cleaver" : "sauce";
    run.ticks(Boss04Entity::THROW_DELAY - 1);
    EXPECT_TRUE(run.forks.empty());
    run.ticks(1);
    ASSERT_TRUE(run.forks.size() == 1 || run.forks.size() == 5) << run.forks.size() << " shots";
    for (const utils::Value& shot : run.forks) {
        const utils::Geometry::Point from = throwerOf(shot);
        EXPECT_NEAR(from.x, boss.x, 20);
        EXPECT_NEAR(from.y, boss.y, 20);
        const double aim = bearing(from.x, from.y, hero.x, hero.y);
        EXPECT_EQ(shot.at("ammoType"), ammo);
        EXPECT_EQ(shot.at("velocity"), 10);
        EXPECT_EQ(shot.at("firingEntity"), engine::handleValue(boss.handle()));
        const double angle = shot.at("angle").get<double>();
        EXPECT_LE(angleGap(angle, aim), 32.5 + 1e-9);
    }
    ASSERT_TRUE(run.ticksUntil([&] { return !throwing(boss); }, 10));
    EXPECT_EQ(World::getCurrentTick() - thrown, Boss04Entity::THROW_LOOK);
    EXPECT_FALSE(boss.hasOrders());
    ASSERT_TRUE(run.ticksUntil([&] { return boss.hasOrders(); }, 10));
    EXPECT_EQ(World::getCurrentTick() - thrown, Boss04Entity::THROW_COOLDOWN + 1);
    EXPECT_TRUE(boss.inCover);
}

// The hero's bacon in each phase of a round: refused as not applied in cover (no damage, no
// event), applied once he stands out of it, where a carrot heals him back up to 500 and no more.
TEST_F(SauceBoss, IsHurtOnlyOutOfCover) {
    Entity& hero = run.make("player-01", POST_X, POST_Y + 500);
    Boss04Entity& boss = sauceBoss(run);
    run.listen({"damage.boss-04." + std::to_string(boss.worldIndex)});
    struct Phase {
        const char* name;
        std::size_t ordersLeft;
        bool hurt;
    };
    for (const Phase& p : {Phase{"sinking", 3, false}, Phase{"sliding", 2, false}, Phase{"rising", 1, false}, Phase{"out of cover", 0, true}}) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(run.ticksUntil([&] { return boss.orders.size() == p.ordersLeft; }, 200));
        run.heard.clear();
        Entity& bacon = run.shot(hero, boss.x, boss.y);
        EXPECT_EQ(boss.damageable()->applyDamage(25, &bacon), p.hurt);
        EXPECT_EQ(boss.damageable()->hps, p.hurt ? 475 : 500);
        EXPECT_EQ(run.heard.size(), p.hurt ? 1u : 0u);
    }
    Entity& carrot = run.shot(hero, boss.x, boss.y);
    for (double after : {500, 500}) {
        EXPECT_TRUE(boss.damageable()->applyDamage(-25, &carrot));
        EXPECT_EQ(boss.damageable()->hps, after);
    }
}

// A real bacon shot at him while he sinks flies on through him; out of cover it is spent on him.
TEST_F(SauceBoss, BaconFliesThroughHimInCoverAndHitsHimOutOfIt) {
    Entity& hero = movableHero(run, POST_X, POST_Y + 500);
    Boss04Entity& boss = sauceBoss(run);
    const auto fire = [&] {
        const utils::Geometry::Point at = bodyOf(boss);
        Entity& bacon = run.make("pewpew-01", at.x - 200, at.y - 20, {{"angle", 0}, {"firingEntity", engine::handleValue(hero.handle())}});
        bacon.movement()->startMoving(1, 0);
        return bacon.handle();
    };
    run.ticks(1);
    ASSERT_TRUE(boss.inCover);
    const engine::EntityHandle through = fire();
    run.ticks(5);
    ASSERT_FALSE(CharacterRun::gone(through));
    EXPECT_GT(World::resolve(through)->x, boss.x + 100);
    EXPECT_EQ(boss.damageable()->hps, 500);
    // The hero waits below where he comes up.
    ASSERT_TRUE(run.ticksUntil([&] { return boss.orders.size() == 1; }, 100));
    run.place(hero, boss.getCurrentOrder()->x.value(), POST_Y + 500);
    ASSERT_TRUE(run.ticksUntil([&] { return !boss.inCover; }, 100));
    const engine::EntityHandle spent = fire();
    ASSERT_TRUE(run.ticksUntil([&] { return CharacterRun::gone(spent); }, 6)) << "the bacon missed him";
    EXPECT_EQ(boss.damageable()->hps, 475);
}

// Whom he would throw at, by what he senses: the hero, or the hero behind a shot of his; an
// enemy is passed over; a shot of anyone else's, or nobody, gives no target.
TEST(SauceBossTarget, IsTheHeroOrTheHeroBehindHisShot) {
    enum class Near { hero, herosShot, enemysShot, enemy, enemyAndHero, nobody };
    struct Case {
        const char* name;
        Near near;
        bool hero;
    };
    const Case cases[] = {{"the hero", Near::hero, true},
                          {"a shot of the hero's", Near::herosShot, true},
                          {"a shot of a Vido Enthusiast's", Near::enemysShot, false},
                          {"an enemy", Near::enemy, false},
                          {"an enemy and the hero", Near::enemyAndHero, true},
                          {"nobody", Near::nobody, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterRun run;
        run.init(7, sauceBossOn(run));
        const bool heroNear = c.near == Near::hero || c.near == Near::enemyAndHero;
        Entity& hero = run.make("player-01", heroNear ? POST_X + 300 : 200, heroNear ? POST_Y : POST_Y + 1250);
        Entity& thrower = run.make("mob-03", 2900, POST_Y + 1250);
        thrower.unmotivated = true;
        if (c.near == Near::enemy || c.near == Near::enemyAndHero) run.make("mob-01", POST_X - 300, POST_Y).unmotivated = true;
        if (c.near == Near::herosShot) run.shot(hero, POST_X - 200, POST_Y);
        if (c.near == Near::enemysShot) run.shot(thrower, POST_X - 200, POST_Y);
        Boss04Entity& boss = sauceBoss(run);
        World::stopTicks(boss);
        run.step(3);
        Entity* target = boss.findTarget();
        EXPECT_EQ(target != nullptr, c.hero);
        if (target) {
            EXPECT_EQ(target->handle(), hero.handle());
        }
    }
}

// With nobody to throw at, every round's end is the next round's start, in the same tick: he
// never comes out of cover, throws nothing and never rests.
TEST_F(SauceBoss, WithoutTheHeroInReachHeNeverComesOutOfCover) {
    run.make("player-01", POST_X, POST_Y + 1250);
    Boss04Entity& boss = sauceBoss(run);
    run.ticks(1);
    int rounds = 1;
    double lastSlide = *boss.getNthOrder(1)->x;
    for (int tick = 0; tick < 200; ++tick) {
        run.ticks(1);
        ASSERT_TRUE(boss.inCover) << "out of cover after " << tick << " ticks";
        ASSERT_TRUE(boss.hasOrders());
        EXPECT_FALSE(boss.cooldown);
        if (boss.orders.size() == 3 && *boss.getNthOrder(1)->x != lastSlide) {
            ++rounds;
            lastSlide = *boss.getNthOrder(1)->x;
        }
    }
    EXPECT_GE(rounds, 3);
    EXPECT_TRUE(run.forks.empty());
}

// The shots go where the hero stands 3 ticks after the throw began, not where he stood when it
// began. A fan thrown due east is five shots at 327.5, 343.75, 0, 16.25 and 32.5 degrees; a
// single shot goes along the aim.
TEST_F(SauceBoss, AimsWhereTheHeroStandsWhenTheShotsLeave) {
    Entity& hero = movableHero(run, POST_X, POST_Y + 500);
    Boss04Entity& boss = sauceBoss(run);
    bool fanDueEast = false, single = false, followed = false;
    for (int throws = 0; throws < 12 && !(fanDueEast && single && followed); ++throws) {
        ASSERT_TRUE(run.ticksUntil([&] { return throwing(boss); }, 400)) << "no throw";
        const utils::Geometry::Point at = bodyOf(boss);
        const double whenItBegan = bearing(at.x, at.y, hero.x, hero.y);
        // He steps due east of the boss (due west near the map's east side).
        run.place(hero, at.x + 300 < 48 * 64 - 128 ? at.x + 300 : at.x - 300, at.y);
        run.forks.clear();
        run.ticks(Boss04Entity::THROW_DELAY);
        ASSERT_TRUE(run.forks.size() == 1 || run.forks.size() == 5) << run.forks.size() << " shots";
        const utils::Geometry::Point from = throwerOf(run.forks.front());
        const double aim = bearing(from.x, from.y, hero.x, hero.y);
        followed = followed || angleGap(whenItBegan, aim) > 30;
        std::vector<double> angles;
        for (const utils::Value& shot : run.forks) angles.push_back(shot.at("angle").get<double>());
        for (double angle : angles) EXPECT_TRUE(angle >= 0 && angle < 360) << angle;
        if (angles.size() == 1) {
            single = true;
            EXPECT_LT(angleGap(angles[0], aim), 0.5);
        } else {
            for (std::size_t i = 0; i < angles.size(); ++i) {
                EXPECT_LT(angleGap(angles[i], aim + (static_cast<double>(i) - 2) * 16.25), 0.5) << i;
                if (i > 0) {
                    EXPECT_NEAR(angleGap(angles[i], angles[i - 1]), 16.25, 1e-9) << i;
                }
            }
            if (angleGap(aim, 0) < 0.5) {
                fanDueEast = true;
                const double dueEast[] = {327.5, 343.75, 0, 16.25, 32.5};
                for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_LT(angleGap(angles[i], dueEast[i]), 0.5) << i;
            }
        }
        // Back south of him for the next throw.
        ASSERT_TRUE(run.ticksUntil([&] { return !throwing(boss); }, 10));
        run.place(hero, boss.x, POST_Y + 500);
    }
    EXPECT_TRUE(fanDueEast);
    EXPECT_TRUE(single);
    EXPECT_TRUE(followed);
}

// On a map narrower than his two side margins there is nowhere to slide to: he sinks and rises
// where he stands, round after round.
TEST(SauceBossNarrowMap, ComesUpWhereHeWentDown) {
    CharacterRun run;
    // Three columns of the open middle of the test map: 192 px across.
    const std::filesystem::path file = run.folders.folders.resources() / "maps/world.json";
    platform::Json document = *platform::decodeJson(gametest::contentOf(file));
    const int width = document["width"].get<int>(), columns = 3, from = 10;
    document["width"] = columns;
    for (auto& layer : document["layers"]) {
        if (!layer.contains("data")) continue;
        platform::Json narrow = platform::Json::array();
        for (int row = 0; row < layer["height"].get<int>(); ++row)
            for (int column = from; column < from + columns; ++column) narrow.push_back(layer["data"][row * width + column]);
        layer["data"] = std::move(narrow);
        layer["width"] = columns;
    }
    run.folders.write("maps/world.json", document);
    run.tileMap.reset();
    run.tileMap = std::make_unique<map::Map>(run.params);
    run.init(7, sauceBossOn(run));
    ASSERT_LT(World::getMap()->getDimensions().width, 256);
    Boss04Entity& boss = sauceBoss(run, 96, POST_Y);
    run.ticks(1);
    ASSERT_EQ(boss.orders.size(), 3u) << "no round began";
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(run.ticksUntil([&] { return boss.orders.size() == 3; }, 100)) << "round " << round;
        const double downAt = *boss.getNthOrder(0)->x;
        EXPECT_NEAR(downAt, 96, 4);
        for (int i = 1; i < 3; ++i) EXPECT_EQ(boss.getNthOrder(i)->x, downAt);
        ASSERT_TRUE(run.ticksUntil([&] { return boss.orders.size() < 3; }, 100));
        EXPECT_NEAR(boss.x, 96, 4);
    }
}

// Between the throw and its shots he dies, is removed, or the World ends: no shot is thrown, and
// an ended World leaves no timer behind.
TEST(SauceBossEnds, NothingOfAThrowOutlivesHimOrTheWorld) {
    enum class End { killed, removed, worldEnded };
    for (End end : {End::killed, End::removed, End::worldEnded}) {
        SCOPED_TRACE(static_cast<int>(end));
        CharacterRun run;
        platform::Timers& timers = run.harness.runtime().timers();
        const std::size_t before = timers.activeCount();
        run.init(7, sauceBossOn(run));
        Entity& hero = run.make("player-01", POST_X, POST_Y + 500);
        Boss04Entity& boss = sauceBoss(run);
        ASSERT_TRUE(run.ticksUntil([&] { return throwing(boss); }, 400));
        if (end == End::killed) {
            EXPECT_TRUE(boss.damageable()->applyDamage(500, &run.shot(hero, boss.x, boss.y)));
            EXPECT_TRUE(boss.hasState("dead"));
        }
        if (end == End::removed) World::unregisterEntity(boss);
        if (end == End::worldEnded) {
            World::destroy();
            EXPECT_EQ(timers.activeCount(), before);
        }
        run.step(3 * (Boss04Entity::THROW_COOLDOWN + 2));
        EXPECT_TRUE(run.forks.empty());
    }
}

}  // namespace
