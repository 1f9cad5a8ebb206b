// The rocket on headless physics: its grace toward its own firer, what shots do to it, its
// explosion, its homing on the hero, and the oink that turns it away for good.
#include "scripts/entities/pewpew04_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/enums.h"
#include "scripts/sprites/pewpew04_sprite.h"

namespace {

using namespace projectiletest;
using entities::Pewpew04Entity;
namespace N = Enums::EntityName;
constexpr double LANE_Y = 1100;
const std::string ROCKET(N::PEW_PEW_04);

// Follows the handle without a null check, so the rocket must still be in the world. One that has
// exploded but still lies there can be read.
Pewpew04Entity& rocketOf(PropsRun& run, const EntityHandle& handle) { return *run.entity<Pewpew04Entity>(handle); }
// An empty isAlive() answer counts as dead. The entity itself must still exist, because the lookup
// is dereferenced.
bool alive(PropsRun& run, const EntityHandle& handle) { return run.entity(handle)->isAlive().value_or(false); }

// Rocket and firer share one spot and the rocket has no velocity, so they overlap from the start
// and only the grace keeps the firer at 100 hit points.
TEST(Rocket, SparesItsOwnFirerForThreeTicksThenHurtsItAndExplodes) {
    PropsRun run;
    run.init();
    const EntityHandle boss = run.foe(900, LANE_Y);
    run.step(2);
    const EntityHandle rocket = run.shoot(ROCKET, 900, LANE_Y, 0, {{"velocity", 0}, {"firingEntity", engine::handleValue(boss)}});
    const int born = World::getCurrentTick();
    // The tick is read again after each step, and the last pass checks the closing tick of the
    // grace too. With a grace of 3 and a birth at tick 10, ticks up to 13 must be harmless and the
    // damage must be there one tick later.
    while (World::getCurrentTick() < born + Pewpew04Entity::TICKS_BEFORE_ENEMY_DAMAGE) {
        run.step();
        ASSERT_DOUBLE_EQ(run.foeAt(boss).hps(), 100) << "tick " << World::getCurrentTick();
    }
    run.ticks(1);
    EXPECT_DOUBLE_EQ(run.foeAt(boss).hps(), 100 - Pewpew04Entity::DAMAGE);
    EXPECT_FALSE(alive(run, rocket));
    run.step();
    EXPECT_EQ(World::getSprite(rocket.worldIndex)->currentState(), std::string(sprites::Pewpew04Sprite::DEAD));
    // The two still overlap during these ticks, so a rocket that kept dealing damage after its
    // explosion would show up here.
    run.ticks(10);
    EXPECT_DOUBLE_EQ(run.foeAt(boss).hps(), 100 - Pewpew04Entity::DAMAGE) << "a dead rocket hurts no more";
    EXPECT_TRUE(run.exists(rocket)) << "it lies dead for a while";
}

// The rocket keeps no list of what hit it: a shot deals it its damage at every tick the two touch.
TEST(Rocket, ShotsDealItTheirDamageAndFlyOn) {
    // What the rocket looks like afterwards: destroyed is no longer alive, fed is alive with more
    // than its starting hit points, hurt is alive with fewer.
    enum Outcome { destroyed, fed, hurt };
    const struct {
        std::string_view shot;
        utils::Value values;
        Outcome outcome;
    } cases[] = {
        {N::PEW_PEW_01, utils::Value::object(), destroyed},
        {N::PEW_PEW_01, {{"damageMultiplier", 2}, {"pierce", true}}, destroyed},
        {N::PEW_PEW_05, utils::Value::object(), destroyed},
        {N::PEW_PEW_06, utils::Value::object(), destroyed},
        {N::PEW_PEW_02, utils::Value::object(), fed},
        {N::PEW_PEW_03, {{"damage", 1}}, hurt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        PropsRun run;
        run.init();
        run.step(2);
        // The rocket hangs still 200 px east of where the shot starts, so the shot has to cross
        // it.
        const EntityHandle rocket = run.shoot(ROCKET, 900, LANE_Y, 0, {{"velocity", 0}});
        const EntityHandle shot = run.shoot(std::string(c.shot), 700, LANE_Y, 0, c.values);
        double farthest = 0;
        for (int frame = 0; frame < 24 && run.exists(shot); ++frame) {
            // Read before the step, since the shot may leave the world during it and its handle
            // could then no longer be followed.
            farthest = run.entity(shot)->x;
            run.step();
        }
        const double hps = rocketOf(run, rocket).damageable()->hps;
        EXPECT_EQ(alive(run, rocket), c.outcome != destroyed);
        if (c.outcome == fed) {
            EXPECT_GT(hps, Pewpew04Entity::HPS);
        } else if (c.outcome == hurt) {
            EXPECT_LT(hps, Pewpew04Entity::HPS);
        }
        // The rocket is at x 900, so passing 1000 means the shot got 100 px beyond its centre,
        // whether or not it was given pierce.
        EXPECT_GT(farthest, 1000) << "the shot flew on past it";
    }
}

// A homing rocket flying east, the hero 300 px south of its path.
struct Homing {
    Homing() {
        run.init();
        hero = run.firer(1000, LANE_Y + 300);
        run.step(2);
        rocket = run.shoot(ROCKET, 600, LANE_Y, 0, {{"vidoSeeking", true}});
    }
    // Looks the rocket up afresh on each call, so no reference is held across steps.
    Pewpew04Entity& r() { return rocketOf(run, rocket); }
    // A follow aimed at another entity, or one that keeps a distance, does not count: the rocket
    // has to head right onto the hero.
    bool following() {
        const engine::Order* order = r().getCurrentOrder();
        return order && order->type == Enums::OrderType::FOLLOW && order->target == hero && order->followDistance == 0.0;
    }
    PropsRun run;
    EntityHandle hero, rocket;
};

TEST(Rocket, AHomingRocketFollowsTheFirstHeroItSeesOneTickAfterSensingHim) {
    Homing h;
    int sensed = -1;
    // Single steps catch the state as soon as it appears. The limit of 30 makes a rocket that
    // never senses him fail the assertion below instead of looping on.
    for (int guard = 0; guard < 30 && sensed < 0; ++guard) {
        h.run.step();
        if (h.r().hasState(Pewpew04Entity::IS_SEEKING_VIDO)) sensed = World::getCurrentTick();
    }
    ASSERT_GE(sensed, 0);
    EXPECT_FALSE(h.following()) << "not in the tick it senses him";
    h.run.ticks(Pewpew04Entity::TICKS_BEFORE_SEEK);
    EXPECT_TRUE(h.following());
    h.run.step(15);
    // The rocket starts out due east and y grows southwards, so a positive value can only come
    // from turning toward the hero.
    EXPECT_GT(h.r().yVelocity, 0) << "turned toward him";
}

TEST(Rocket, AnOinkedHomingRocketFliesAlongThePushAndNeverHomesAgain) {
    for (bool beforeFollowing : {true, false}) {
        SCOPED_TRACE(beforeFollowing ? "oinked between sensing and following" : "oinked while following");
        Homing h;
        while (!h.r().hasState(Pewpew04Entity::IS_SEEKING_VIDO)) h.run.step();
        if (!beforeFollowing) {
            h.run.ticks(2);
            ASSERT_TRUE(h.following());
        }
        h.r().beforeOinked(0, -1);
        // Ten ticks outlast the delay between sensing and following, so a follow still pending at
        // the oink would have been given by now.
        h.run.ticks(10);
        EXPECT_FALSE(h.following());
        EXPECT_FALSE(h.r().hasState(Pewpew04Entity::IS_SEEKING_VIDO));
        // The flag was set to true when the rocket was shot, so the oink itself must have cleared
        // it.
        EXPECT_FALSE(h.r().vidoSeeking);
        EXPECT_LT(h.run.body(h.rocket).linearVelocity().y, -300) << "flying north, away from him";
    }
}

TEST(Rocket, OnlyAHomingRocketChangesItsCourseWhenOinked) {
    PropsRun run;
    run.init();
    run.step(2);
    const EntityHandle rocket = run.shoot(ROCKET, 600, LANE_Y, 0);
    run.step(3);
    // The same northward push as for the homing rocket. Had it worked here, the eastward speed
    // checked below would have dropped from about 390 toward 0.
    rocketOf(run, rocket).beforeOinked(0, -1);
    run.step(3);
    EXPECT_NEAR(run.body(rocket).linearVelocity().x, 390, 1);
}

}  // namespace
