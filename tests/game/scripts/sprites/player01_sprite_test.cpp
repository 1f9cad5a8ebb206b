// The hero's look: which state shows for his flags, where he faces, the shield's effects and their
// timers (which end with him), the healing burst, and the shield rule for contacts.
#include "scripts/sprites/player01_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/emitter/particle_emitter.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using entities::Player01Entity;
using sprites::Player01Sprite;
namespace World = engine::World;

class HeroLook : public testing::Test {
protected:
    void SetUp() override {
        run.init();
        hero = &run.make<Player01Entity>("player-01", 1200, 1100);
    }
    Player01Sprite& look() { return dynamic_cast<Player01Sprite&>(*World::getSprite(hero->worldIndex)); }
    // Flags changed, and one redraw.
    void redraw(std::initializer_list<std::pair<const char*, bool>> flags = {}) {
        for (const auto& [flag, on] : flags) hero->state[flag] = on;
        hero->updated();
        run.step();
    }
    CharacterRun run;
    Player01Entity* hero = nullptr;
};

TEST_F(HeroLook, TheStateShownRanksDeadThenChargingThenMovingThenIdle) {
    struct Case {
        bool dead, charging, moving, damaged, firedForce;
        const char* state;
        bool damageShown;
    };
    const Case cases[] = {
        {false, false, false, false, false, "idle", false},   {false, false, true, false, false, "moving", false},
        {false, false, true, true, false, "moving", true},    {false, false, false, true, true, "idle", true},
        {false, true, true, true, false, "charging", false},  {true, true, true, true, false, "dead", false},
        {true, false, false, false, true, "dead", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dead " << c.dead << " charging " << c.charging << " moving " << c.moving << " damaged "
                                        << c.damaged << " oink " << c.firedForce);
        redraw({{"dead", c.dead}, {"charging", c.charging}, {"moving", c.moving}, {"damaged", c.damaged}, {"firedForce", c.firedForce}});
        EXPECT_EQ(look().currentState(), std::optional<std::string>(c.state));
        EXPECT_EQ(look().effects().damage->isVisible(), c.damageShown);
        EXPECT_EQ(look().effects().oinkCone->isVisible(), c.firedForce);
        // Only the shown state's layers are on show.
        for (const auto& [id, set] : look().stateSets())
            for (const auto& layer : set.members) EXPECT_EQ(layer->isVisible(), id == c.state) << id;
    }
}

// He faces his aim while aiming, unless he charges; the grab cone follows; the angle rounds half
// away from zero to one of the sixteen directions, and the effects sit at that direction's place.
TEST_F(HeroLook, FacesTheAimOnlyWhileAimingAndNotCharging) {
    struct Case {
        double base, turret;
        bool aiming, charging;
        const char* direction;
        double effectsX, effectsY;
    };
    const Case cases[] = {{135, 300, false, false, "135", 16, 0},     {135, 300, true, false, "292.5", -2, -2},
                          {135, 300, true, true, "135", 16, 0},       {11.25, 0, false, false, "22.5", -8, 0},
                          {348.75, 0, false, false, "0", -8, 0},      {-90, 0, false, false, "270", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " turret " << c.turret << " aiming " << c.aiming << " charging " << c.charging);
        hero->bodies.rotatables["base"].angle = c.base;
        hero->bodies.rotatables["turret"].angle = c.turret;
        redraw({{"aiming", c.aiming}, {"charging", c.charging}});
        EXPECT_EQ(look().direction(), std::optional<std::string>(c.direction));
        const double facing = c.aiming && !c.charging ? c.turret : c.base;
        EXPECT_EQ(hero->bodies.rotatables["grabber"].angle, facing);
        EXPECT_EQ(look().effects().back->getX(), c.effectsX);
        EXPECT_EQ(look().effects().front->getY(), c.effectsY);
    }
}

TEST_F(HeroLook, TheShieldClearsTheHurtAndItsBubbleFollowsItsGlow) {
    const auto& fx = look().effects();
    // The glow warms up nearly clear for half a second, then waits hidden.
    EXPECT_TRUE(fx.shieldEmitter->isVisible());
    EXPECT_DOUBLE_EQ(fx.shieldEmitter->getAlpha(), 0.01);
    run.step(16);
    EXPECT_FALSE(fx.shieldEmitter->isVisible());
    EXPECT_DOUBLE_EQ(fx.shieldEmitter->getAlpha(), 0.5);

    redraw({{"damaged", true}});
    ASSERT_TRUE(fx.damage->isVisible());
    hero->activateShield();
    run.step();
    EXPECT_FALSE(hero->hasState("damaged"));
    EXPECT_FALSE(fx.damage->isVisible());
    EXPECT_TRUE(fx.shieldEmitter->isVisible());
    EXPECT_FALSE(fx.shield->isVisible());
    run.step(13);  // 433 ms
    EXPECT_FALSE(fx.shield->isVisible());
    run.step(3);  // 533 ms
    EXPECT_TRUE(fx.shield->isVisible());
    redraw({{"shielded", false}});
    EXPECT_FALSE(fx.shield->isVisible());
    EXPECT_FALSE(fx.shieldEmitter->isVisible());
}

// The glow's warm-up and the bubble's delay run on real time, through the hero's own scope: once
// the World has dropped him, nothing of his is left to fire.
TEST_F(HeroLook, TheShieldsTimersEndWithTheHero) {
    platform::Timers& timers = run.harness.runtime().timers();
    hero->activateShield();
    run.step();
    const std::size_t withHero = timers.activeCount();
    const engine::EntityHandle handle = hero->handle();
    World::unregisterEntity(*hero);
    hero = nullptr;
    run.step(4);
    ASSERT_EQ(World::resolve(handle), nullptr);
    EXPECT_EQ(timers.activeCount(), withHero - 2);
    run.step(30);
}

TEST_F(HeroLook, HealingShowsOneBurstThatGoesAway) {
    hero->damageable()->applyDamage(30);
    hero->damageable()->heal(10);
    run.step();
    EXPECT_FALSE(hero->damageable()->healed);
    ASSERT_EQ(look().effects().healing.size(), 1u);
    const auto burst = look().effects().healing.front();
    EXPECT_EQ(burst->getY(), 48);
    auto& particles = dynamic_cast<platform::ParticleEmitter&>(*burst->display.primaryObject);
    EXPECT_TRUE(particles.isEmitting());
    run.step(20);
    EXPECT_FALSE(particles.isEmitting());
    run.step(45);
    EXPECT_TRUE(look().effects().healing.empty());
    EXPECT_FALSE(burst->isValid());
}

// The shield rule, contact by contact: his shield circles block only while he is shielded, and
// then only live enemies and the shots of enemies that do not ignore shields.
TEST_F(HeroLook, TheShieldBlocksLiveEnemiesAndTheirShotsOnly) {
    Entity& enemy = run.make("mob-01", 300, 1700);
    Entity& deadEnemy = run.make("mob-01", 500, 1700);
    deadEnemy.damageable()->applyDamage(200);
    Entity& boss = run.make("walker", 700, 1700, {{"ignoreShield", true}});
    Entity& vegan = run.make("mob-02", 900, 1700);
    Entity& enemyShot = run.shot(enemy, 300, 1900);
    Entity& bossShot = run.shot(boss, 500, 1900);
    Entity& heroShot = run.shot(*hero, 700, 1900);
    const auto body = [](const Entity& e) { return World::getSprite(e.worldIndex)->mainBody(); };
    struct Case {
        const char* name;
        bool shielded;
        int element;  // of his bodies, from 1: 3 and 4 are the shield's
        platform::PhysicsBody other;
        bool kept;
    };
    const Case cases[] = {
        {"a live enemy", true, 3, body(enemy), true},
        {"a live enemy, unshielded", false, 3, body(enemy), false},
        {"a live enemy at the flying circle", true, 4, body(enemy), true},
        {"a dead enemy", true, 3, body(deadEnemy), false},
        {"an enemy ignoring shields", true, 3, body(boss), false},
        {"a Vegan", true, 3, body(vegan), false},
        {"an enemy's shot", true, 4, body(enemyShot), true},
        {"an enemy's shot, unshielded", false, 4, body(enemyShot), false},
        {"the shot of an enemy ignoring shields", true, 4, body(bossShot), false},
        {"his own shot", true, 4, body(heroShot), false},
        {"no entity", true, 3, platform::PhysicsBody{}, false},
        {"his solid hit box, unshielded", false, 2, body(enemy), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        redraw({{"shielded", c.shielded}});
        platform::PreCollisionEvent event;
        event.self = body(*hero);
        event.other = c.other;
        event.selfElement = c.element;
        look().preCollision(event);
        EXPECT_EQ(event.isContactEnabled(), c.kept);
    }
}

// The same rule in the physics: a fork thrown at him stops at the shield while he is shielded
// and flies through him when he is not.
TEST_F(HeroLook, AnEnemyForkStopsAtTheShieldAndPassesWithout) {
    Entity& thrower = run.make("mob-03", 300, 1900);
    thrower.unmotivated = true;
    for (const bool shielded : {true, false}) {
        SCOPED_TRACE(shielded ? "shielded" : "unshielded");
        if (shielded) hero->activateShield();
        redraw({{"shielded", shielded}});
        Entity& fork = run.make("pewpew-03", 900, 1100);
        fork.firingEntity = thrower.handle();
        fork.movement()->startMoving(1, 0);
        run.step(45);
        if (shielded) {
            EXPECT_LT(fork.x, hero->x - 90);
        } else {
            EXPECT_GT(fork.x, hero->x + 100);
        }
        World::unregisterEntity(fork);
    }
}

}  // namespace
