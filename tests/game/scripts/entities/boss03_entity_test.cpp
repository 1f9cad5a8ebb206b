// Grandma and the wolf: Grandma's hit points that never run out, her chase and nibble, the turn
// into the wolf, the wolf's cycle of run-up, charge, escape and howl with its evasions, its bite,
// the puppet a story level poses, a map without room, and what a removed wolf leaves behind.
#include "scripts/entities/boss03_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/runners_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/common/place_search.h"
#include "scripts/utils/geometry.h"
#include "support/body_elements.h"

namespace {

using runnertest::BossRun;
using runnertest::LongSounds;
using engine::Entity;
using entities::Boss03Entity;
using Enums::OrderType;
using services::SoundService;
using utils::Value;
namespace World = engine::World;

constexpr double HERO_X = 1536, HERO_Y = 1250;  // open ground in the middle of the review map
const Value STURDY{{"hps", 100000}};
const Value HELD{{"unmotivated", true}};

// Someone on the hero's side who is not the hero.
class Ally : public Entity {
public:
    explicit Ally(engine::EntityParams params) : Entity([](engine::EntityParams p) {
        engine::fillMissing(p.values, "name", "ally");
        engine::fillMissing(p.values, "categories", Value::array({"ally"}));
        return p;
    }(std::move(params))) {
        bodies.physicsBodies = {support::circleBody(20, Enums::CollisionGroups::HITBOX, true)};
        engine::Hittable::addTo(*this);
        engine::Damageable::addTo(*this);
    }
};

engine::EntityTypeLookup allyKind() {
    engine::EntityTypeLookup kinds;
    kinds["ally"] = {[](engine::EntityParams p) { return std::make_unique<Ally>(std::move(p)); },
                     [](engine::SpriteParams p) { return std::make_unique<worldtest::Dot>(std::move(p)); }};
    return kinds;
}

// What the wolf is doing, by its flags and speed modifiers.
std::string phaseOf(const Boss03Entity& wolf) {
    const auto& modifiers = wolf.movement()->velocityModifiers;
    if (wolf.hasState(Boss03Entity::HOWLING)) return "howl";
    if (modifiers.contains(Boss03Entity::PREP_CHARGE_MODIFIER)) return "run-up";
    if (wolf.hasState(Boss03Entity::CHARGING)) return "charge";
    if (wolf.hasState(Boss03Entity::ESCAPING)) return "escape";
    if (modifiers.contains(Boss03Entity::EVADE_MODIFIER)) return "evade";
    return "stand";
}

double distanceTo(const engine::Order& walk, double x, double y) { return utils::Geometry::distance(*walk.x, *walk.y, x, y); }

TEST(Boss03Entity, ItIsAFiveHundredPointEnemyThatThinksEveryTickAndIgnoresShieldsIceLockOnAndTheOink) {
    BossRun run;
    run.init();
    Boss03Entity& boss = run.grandma(1000, 1000);
    EXPECT_EQ(boss.name, "boss-03");
    EXPECT_TRUE(boss.isCategory({Enums::EntityCategory::ENEMY}));
    EXPECT_EQ(boss.damageable()->hps, 500);
    EXPECT_EQ(boss.damageable()->maximumHps, 500);
    EXPECT_EQ(boss.movement()->normalVelocity, 3);
    EXPECT_EQ(boss.tickMod, 1);
    EXPECT_TRUE(boss.ignoreShield);
    EXPECT_TRUE(boss.immuneToFreeze);
    EXPECT_FALSE(boss.lockOnable);
    EXPECT_FALSE(boss.oinkable);
    EXPECT_FALSE(boss.unmotivated);
    EXPECT_TRUE(run.grandma(1400, 1000, HELD).unmotivated) << "a story level's puppet";
}

// She cannot be killed: a hit that would take her last hit point leaves her one, and the damage
// event already reports it; carrots heal her to 500 at most.
TEST(Boss03Entity, GrandmasHitPointsNeverFallBelowOne) {
    BossRun run;
    run.init();
    const struct Case {
        double start, damage, after;
    } cases[] = {{500, 600, 1}, {500, 500, 1}, {500, 499, 1}, {1, 5, 1}, {500, 100, 400}, {300, -400, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " hit points, damage " << c.damage);
        Boss03Entity& boss = run.grandma(1000, 1000, {{"hps", c.start}});
        std::optional<double> reported;
        const platform::Subscription heard = utils::EventBus::shared().registerListener(
            "damage.boss-03", [&](const utils::EventArgs&) { reported = boss.damageable()->hps; });
        EXPECT_TRUE(boss.damageable()->applyDamage(c.damage));
        EXPECT_EQ(boss.damageable()->hps, c.after);
        EXPECT_EQ(reported, c.after);
        EXPECT_TRUE(boss.damageable()->isAlive());
        EXPECT_FALSE(boss.hasState("dead"));
        World::unregisterEntity(boss);
    }
}

// She walks to the hero she senses and, while he is within her 100 px, takes a point a tick.
TEST(Boss03Entity, GrandmaChasesTheHeroAndNibblesAPointATick) {
    BossRun run;
    run.init();
    Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
    Boss03Entity& grandma = run.grandma(HERO_X + 350, HERO_Y);
    run.ticks(2);
    const engine::Order* top = grandma.getCurrentOrder();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->type, OrderType::ATTACK);
    EXPECT_EQ(top->target, hero.handle());
    EXPECT_FALSE(top->requireVisibility);
    ASSERT_TRUE(run.ticksUntil([&] { return hero.damageable()->hps < 100000; }, 80)) << "she never reached him";
    const double first = hero.damageable()->hps;
    run.ticks(10);
    EXPECT_EQ(hero.damageable()->hps, first - 10);
    EXPECT_EQ(grandma.orders.size(), 1u);
}

// The first entry of a sensing list decides, as for every boss: an enemy's shot hides the hero.
// The hero-only finder of the 128 px circle counts the hero himself, not his shots.
TEST(Boss03Entity, TheFirstSensedDecidesAndOnlyTheHeroHimselfCountsWithinTheAttackingCircle) {
    const struct Case {
        const char* first;
        double heroDistance;
        bool found, attacking;
    } cases[] = {{"hero", 110, true, true}, {"hero", 300, true, false}, {"hero's shot", 300, true, false}, {"enemy's shot", 110, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", hero at " << c.heroDistance);
        BossRun run;
        run.init();
        Boss03Entity& boss = run.grandma(HERO_X, HERO_Y, HELD);
        chartest::Shot* shot = c.first == std::string("hero") ? nullptr : &run.make<chartest::Shot>("shot", HERO_X + 60, HERO_Y);
        Entity& hero = run.make("player-01", HERO_X, HERO_Y + c.heroDistance, STURDY);
        if (shot) shot->firingEntity = c.first == std::string("enemy's shot") ? boss.handle() : hero.handle();
        run.ticks(2);
        EXPECT_EQ(boss.getHogsworth(), c.found ? &hero : nullptr);
        EXPECT_EQ(boss.canAttack(), c.attacking);
    }
}

// The turn: all at once, whatever she had: 1000 hit points, the wolf's normal speed (her own until
// the first run-up works it out again) and its flag, and the turn shown until a tick later in
// World time, so not while the World is paused for the level's cut scene.
TEST(Boss03Entity, TurningIntoTheWolf) {
    BossRun run;
    run.init();
    run.make("player-01", HERO_X, HERO_Y, STURDY);
    Boss03Entity& boss = run.grandma(HERO_X + 400, HERO_Y);
    ASSERT_TRUE(run.ticksUntil([&] { return boss.movement()->isMoving(); }, 5));
    boss.damageable()->applyDamage(800);
    ASSERT_EQ(boss.damageable()->hps, 1);
    World::pause();
    boss.convertToWolf();
    engine::Damageable& life = *boss.damageable();
    EXPECT_EQ(life.hps, 1000);
    EXPECT_EQ(life.totalHps, 1000);
    EXPECT_EQ(life.maximumHps, 1000);
    EXPECT_FALSE(boss.hasOrders());
    EXPECT_FALSE(boss.movement()->isMoving());
    EXPECT_EQ(boss.movement()->normalVelocity, 10);
    EXPECT_EQ(boss.movement()->velocity, 3);
    EXPECT_TRUE(boss.hasState(Boss03Entity::IS_WOLF));
    EXPECT_TRUE(boss.hasState(Boss03Entity::TRANSITIONING));
    run.step(30);
    EXPECT_TRUE(boss.hasState(Boss03Entity::TRANSITIONING)) << "the World is paused";
    World::resume();
    EXPECT_TRUE(run.ticksUntil([&] { return !boss.hasState(Boss03Entity::TRANSITIONING); }, 2));
    // Carrots heal the wolf to 1000 at most; the wolf can die.
    life.applyDamage(100);
    life.applyDamage(-300);
    EXPECT_EQ(life.hps, 1000);
    life.applyDamage(1000);
    EXPECT_TRUE(boss.hasState("dead"));
}

// The cycle: a run-up to 1280 px from the hero, a charge to where he stood when it ended (not
// where he went since), an escape to 960 px from where he stood when the charge ended, a howl of
// 40 ticks, and the next run-up on the tick after, each at its speed.
TEST(Boss03Entity, TheWolfRunsUpChargesEscapesAndHowls) {
    BossRun run;
    run.init(5);
    Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
    Boss03Entity& wolf = run.wolf(HERO_X - 300, HERO_Y);
    const map::MapPoint upEnd{HERO_X - 100, HERO_Y}, chargeEnd{HERO_X + 300, HERO_Y};
    std::vector<std::pair<std::string, int>> phases;
    map::MapPoint charged;  // where the charge went
    bool moved = false, movedAgain = false;
    for (int i = 0; i < 400 && phases.size() < 6; ++i) {
        run.ticks(1);
        const std::string phase = phaseOf(wolf);
        const int tick = World::getCurrentTick();
        if (phases.empty() && phase == "stand") continue;  // not yet sensed
        if (phases.empty() || phases.back().first != phase) {
            phases.push_back({phase, tick});
            SCOPED_TRACE(phase);
            const engine::Order* walk = wolf.getCurrentOrder();
            if (phase == "run-up") {
                ASSERT_NE(walk, nullptr);
                EXPECT_NEAR(distanceTo(*walk, hero.x, hero.y), 1280, 1e-3);
                EXPECT_NEAR(wolf.movement()->getMaxVelocity(), 12, 1e-9);
            } else if (phase == "charge") {
                ASSERT_NE(walk, nullptr);
                EXPECT_NEAR(distanceTo(*walk, hero.x, hero.y), 0, 1e-3) << "where he stands as the run-up ends";
                EXPECT_LT(distanceTo(*walk, upEnd.x, upEnd.y), 10);
                EXPECT_NEAR(wolf.movement()->getMaxVelocity(), 12, 1e-9);
                charged = {*walk->x, *walk->y};
                run.place(hero, chargeEnd.x, chargeEnd.y);
                movedAgain = true;
            } else if (phase == "escape") {
                ASSERT_NE(walk, nullptr);
                EXPECT_NEAR(distanceTo(*walk, hero.x, hero.y), 960, 1e-3);
                EXPECT_LT(utils::Geometry::distance(hero.x, hero.y, chargeEnd.x, chargeEnd.y), 30);
                EXPECT_LT(utils::Geometry::distance(wolf.x, wolf.y, charged.x, charged.y), 80) << "it did not follow the hero";
                EXPECT_NEAR(wolf.movement()->getMaxVelocity(), 20, 1e-9);
            } else if (phase == "howl") {
                EXPECT_EQ(wolf.howlingTicks, 39);
                EXPECT_FALSE(wolf.hasOrders());
            }
        }
        // The hero steps aside during the run-up.
        if (!moved && phase == "run-up" && tick >= phases.back().second + 3) {
            run.place(hero, upEnd.x, upEnd.y);
            moved = true;
        }
    }
    EXPECT_TRUE(movedAgain);
    std::vector<std::string> names;
    for (const auto& [name, tick] : phases) names.push_back(name);
    const std::vector<std::string> cycle{"run-up", "charge", "escape", "howl", "stand", "run-up"};
    ASSERT_EQ(names, cycle);
    EXPECT_EQ(phases[4].second - phases[3].second, 39) << "the howl's 40 ticks, the first the escape's last";
    EXPECT_EQ(phases[5].second - phases[4].second, 1);
}

// Within 96 px of the howling wolf the hero, or a shot of his, makes it dodge 640 px away: the
// howl stops, sound and all, and starts again when the dodge ends, with the ticks it had left, or
// a full 40 when they ran out on the tick it began.
TEST(Boss03Entity, AnEvasionInTheMiddleOfAHowlStopsItAndTheHowlGoesOnAfter) {
    const struct Case {
        std::optional<int> left;  // set on the tick before the shot comes; unset: as it counts
        int after;                 // ticks left once it howls again
    } cases[] = {{std::nullopt, -2}, {1, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? "the count runs out" : "mid-howl");
        BossRun run;
        LongSounds sounds({SoundService::WOLF_HOWL});
        run.init(5);
        Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
        Boss03Entity& wolf = run.wolf(HERO_X - 300, HERO_Y);
        ASSERT_TRUE(run.ticksUntil([&] { return wolf.hasState(Boss03Entity::HOWLING); }, 300));
        run.ticks(3);
        ASSERT_TRUE(wolf.howlChannel);
        const int channel = *wolf.howlChannel;
        EXPECT_TRUE(sounds.playing(channel));
        EXPECT_EQ(sounds.stopsOn(channel), 0);
        if (c.left) wolf.howlingTicks = c.left;
        const int left = *wolf.howlingTicks;
        const map::MapPoint from{wolf.x, wolf.y};
        chartest::Shot& shot = run.shot(hero, wolf.x + 60, wolf.y);
        ASSERT_TRUE(run.ticksUntil([&] { return phaseOf(wolf) == "evade"; }, 4));
        EXPECT_FALSE(wolf.hasState(Boss03Entity::HOWLING));
        EXPECT_FALSE(wolf.howlChannel);
        EXPECT_EQ(sounds.stopsOn(channel), 1);
        EXPECT_FALSE(sounds.playing(channel));
        ASSERT_NE(wolf.getCurrentOrder(), nullptr);
        EXPECT_NEAR(distanceTo(*wolf.getCurrentOrder(), from.x, from.y), 640, 1e-3);
        EXPECT_NEAR(wolf.movement()->getMaxVelocity(), 12, 1e-9);
        World::unregisterEntity(shot);
        ASSERT_TRUE(run.ticksUntil([&] { return wolf.hasState(Boss03Entity::HOWLING); }, 60));
        EXPECT_EQ(wolf.howlingTicks, c.left ? c.after : left + c.after);
        ASSERT_TRUE(wolf.howlChannel);
        EXPECT_TRUE(sounds.playing(*wolf.howlChannel));
        EXPECT_FALSE(wolf.movement()->velocityModifiers.contains(Boss03Entity::EVADE_MODIFIER));
    }
}

// It bites heroes only, 20 points a bite, the next bite 51 ticks after the last; a bite names no
// attacker, so a shielded hero takes none. On a map too small for its cycle it stands still, so
// whoever stands beside it stays within its bite.
TEST(Boss03Entity, TheWolfBitesHeroesOnlyTwentyPointsEveryFiftyOneTicks) {
    const struct Case {
        const char* who;
        std::vector<int> bites;  // ticks after the first
    } cases[] = {{"hero", {0, 51, 102}}, {"shielded hero", {}}, {"ally", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        BossRun run(runnertest::MapTiles{8, 8});
        run.init(5, allyKind());
        const std::string who = c.who;
        run.wolf(280, 330);
        auto& hero = run.make<entities::Player01Entity>("player-01", who == "ally" ? 100 : 300, who == "ally" ? 440 : 410, STURDY);
        Entity& victim = who == "ally" ? run.make("ally", 300, 410, STURDY) : hero;
        std::vector<int> bites;
        double hps = victim.damageable()->hps;
        for (int tick = 0; tick < 120; ++tick) {
            if (who == "shielded hero") hero.activateShield();
            run.ticks(1);
            if (victim.damageable()->hps == hps) continue;
            EXPECT_EQ(hps - victim.damageable()->hps, 20);
            hps = victim.damageable()->hps;
            bites.push_back(World::getCurrentTick());
        }
        const int first = bites.empty() ? 0 : bites.front();
        for (int& tick : bites) tick -= first;
        EXPECT_EQ(bites, c.bites);
    }
}

// The story level's puppet: built unmotivated with the wolf's flag set from outside, it never runs
// the cycle nor bites, while MOVE orders still walk it.
TEST(Boss03Entity, ThePuppetWolfOnlyWalksWhereItIsSent) {
    BossRun run;
    run.init();
    Entity& hero = run.make("player-01", HERO_X, HERO_Y, STURDY);
    engine::EntityParams params;
    params.values = {{"x", HERO_X - 50}, {"y", HERO_Y}, {"unmotivated", true}, {"velocity", 10}};
    std::unique_ptr<Entity> built = World::constructEntity("boss-03", std::move(params));
    built->state[Boss03Entity::IS_WOLF] = true;
    auto& puppet = dynamic_cast<Boss03Entity&>(*World::resolve(World::registerEntity(std::move(built))));
    run.ticks(60);
    EXPECT_EQ(hero.damageable()->hps, 100000);
    EXPECT_FALSE(puppet.hasOrders());
    EXPECT_FALSE(puppet.hasState(Boss03Entity::ATTACKING)) << "its flags are the level's";
    engine::Order walk;
    walk.type = OrderType::MOVE;
    walk.x = HERO_X - 50;
    walk.y = HERO_Y - 400;
    puppet.setOrder(std::move(walk));
    ASSERT_TRUE(run.ticksUntil([&] { return !puppet.hasOrders(); }, 30));
    EXPECT_LT(puppet.y, HERO_Y - 350);
    EXPECT_EQ(hero.damageable()->hps, 100000);
}

// On a map too small for a spot 1280 px from the hero the wolf stands and tries again later: a
// bounded search a tick, and no order.
TEST(Boss03Entity, OnAMapWithoutRoomTheWolfStandsAndTriesAgain) {
    BossRun run(runnertest::MapTiles{8, 8});
    run.init();
    Entity& hero = run.make("player-01", 300, 380, STURDY);
    Boss03Entity& wolf = run.wolf(160, 330);
    EXPECT_FALSE(entities::randomPlaceAtDistance(wolf, hero.x, hero.y, 1280, Boss03Entity::MARGINS));
    run.ticks(30);
    EXPECT_FALSE(wolf.hasOrders());
    EXPECT_FALSE(wolf.movement()->isMoving());
    EXPECT_NEAR(wolf.x, 160, 2);
    EXPECT_NEAR(wolf.y, 330, 2);
}

// Removed, killed or ended with the World while it howls, the wolf's howl stops; removed, or ended
// with the World, while its turn still shows, nothing of the turn is left to run.
TEST(Boss03Entity, AWolfThatGoesInTheMiddleOfItsHowlTakesTheHowlWithIt) {
    for (const char* how : {"removed", "killed", "the World ends"}) {
        SCOPED_TRACE(how);
        BossRun run;
        LongSounds sounds({SoundService::WOLF_HOWL});
        run.init(5);
        run.make("player-01", HERO_X, HERO_Y, STURDY);
        Boss03Entity& wolf = run.wolf(HERO_X - 300, HERO_Y);
        ASSERT_TRUE(run.ticksUntil([&] { return wolf.hasState(Boss03Entity::HOWLING); }, 300));
        const int channel = *wolf.howlChannel;
        const engine::EntityHandle handle = wolf.handle();
        const std::string way = how;
        if (way == "removed") {
            World::unregisterEntity(wolf);
            run.ticks(2);
            EXPECT_EQ(World::resolve(handle), nullptr);
        } else if (way == "killed") {
            wolf.damageable()->applyDamage(5000);
            EXPECT_TRUE(wolf.hasState("dead"));
        } else {
            World::destroy();
        }
        EXPECT_EQ(sounds.stopsOn(channel), 1);
        EXPECT_FALSE(sounds.playing(channel));
    }
    for (bool endWorld : {false, true}) {
        SCOPED_TRACE(endWorld ? "the World ends while the turn shows" : "removed while the turn shows");
        BossRun run;
        run.init();
        Boss03Entity& boss = run.grandma(HERO_X, HERO_Y);
        boss.convertToWolf();
        const engine::EntityHandle handle = boss.handle();
        if (endWorld) {
            World::destroy();
            run.step(9);
        } else {
            World::unregisterEntity(boss);
            run.ticks(3);
        }
        EXPECT_EQ(World::resolve(handle), nullptr);
    }
}

}  // namespace
