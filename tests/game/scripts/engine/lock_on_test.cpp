// Lock-on with real headless physics: which enemy in the aim cone it locks on to, the reticle it
// lays, when it lets go (death, removal, 640 units, aiming away), pausing, and that init and
// destroy leave nothing of an earlier run behind.
#include "scripts/engine/lock_on.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "game/scripts/engine/hero_test_support.h"
#include "game/scripts/map/map_test_support.h"
#include "scripts/components/line.h"
#include "scripts/globals.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace herotest;
namespace World = engine::World;
namespace LockOn = engine::LockOn;

double turretAngle(Entity& hero) { return *hero.bodies.rotatables["turret"].angle; }

// A hero at (600, 500) (unless told otherwise) facing east, with lock-on started for him.
struct Scene {
    // `beforeInit` runs in the running game of the scene's harness.
    explicit Scene(bool withReticlePicture = true, double x = 600, double y = 500, const std::function<void()>& beforeInit = {}) {
        if (beforeInit) beforeInit();
        if (withReticlePicture) {
            // A stand-in picture: lock-on scales whatever sheet it finds.
            const auto picture = run.folders.folders.resources() / LockOn::RETICLE_IMAGE;
            std::filesystem::create_directories(picture.parent_path());
            std::filesystem::copy_file(maptest::DATA / "review_tiles.png", picture);
        }
        run.init();
        hero = run.add("hero", x, y);
        LockOn::init(*run.entity(hero));
    }
    ~Scene() { LockOn::destroy(); }
    engine::EntityHandle enemy(double x, double y, utils::Value values = utils::Value::object()) {
        return run.add("walker", x, y, std::move(values));
    }
    engine::EntityHandle target() {
        const Entity* locked = LockOn::getLockedOnEntity();
        return locked ? locked->handle() : engine::EntityHandle{};
    }
    Entity& heroEntity() { return *run.entity(hero); }
    void aim(double angle) {
        heroEntity().setAngle("turret", angle);
        LockOn::coneRotated();
    }
    // The body and the entity's position at once (its sprite would copy it a few frames later).
    void moveTo(const engine::EntityHandle& handle, double x, double y) {
        run.place(handle, x, y);
        run.entity(handle)->x = x;
        run.entity(handle)->y = y;
    }

    HeroRun run;
    engine::EntityHandle hero;
};

TEST(LockOn, TheNearestEnemyInSightWithinThirtyDegreesOfTheTurretIsLockedOn) {
    // Enemies given by where they stand; the hero faces `turret` degrees.
    struct Enemy {
        double x, y;
        utils::Value values = utils::Value::object();
    };
    const struct {
        const char* what;
        double turret;
        std::vector<Enemy> enemies;
        int chosen;  // -1: none
    } cases[] = {
        {"the nearer of two", 0, {{800, 500}, {900, 520}}, 0},
        {"the nearer of two, come second", 0, {{900, 520}, {800, 500}}, 1},
        {"29 degrees off the turret", 29, {{640, 500}}, 0},
        {"exactly 30 degrees off", 30, {{640, 500}}, -1},
        {"35 degrees off, inside the cone's body", 35, {{640, 500}}, -1},
        {"one that cannot be locked on to, and a farther one", 0, {{800, 500, {{"lockOnable", false}}}, {900, 500}}, 1},
        {"one that cannot be locked on to", 0, {{800, 500, {{"lockOnable", false}}}}, -1},
        {"an ally", 0, {{800, 500, {{"categories", {"ally"}}}}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.heroEntity().setAngle("turret", c.turret);
        std::vector<engine::EntityHandle> enemies;
        for (const Enemy& e : c.enemies) {
            enemies.push_back(s.enemy(e.x, e.y, e.values));
            s.run.entity(enemies.back())->lockOnable = e.values.value("lockOnable", true);
        }
        s.run.step(2);
        EXPECT_EQ(s.target(), c.chosen < 0 ? engine::EntityHandle{} : enemies[static_cast<std::size_t>(c.chosen)]);
        EXPECT_EQ(LockOn::isLockedOn(), c.chosen >= 0);
        const auto reticle = LockOn::getReticle();
        ASSERT_EQ(reticle != nullptr, c.chosen >= 0);
        if (reticle) {
            // On the target's sprite, each frame 0.8 of its width (20), rounded up.
            EXPECT_EQ(reticle->getParent(), World::getSprite(s.target().worldIndex)->getComposite());
            EXPECT_EQ(reticle->getWidth(), 16);
            EXPECT_EQ(reticle->getHeight(), 16);
        }
    }
}

TEST(LockOn, SightCountsWhenATargetIsChosenAndNotWhileItIsHeld) {
    // West of the wall, facing east: an enemy beyond it is in the cone but out of sight.
    Scene s(true, 1200, 300);
    const auto enemy = s.enemy(1400, 300);
    s.run.step(2);
    ASSERT_FALSE(s.heroEntity().canSee(*s.run.entity(enemy)));
    EXPECT_FALSE(LockOn::isLockedOn());
    // In sight now, but chosen only at the next refresh.
    s.moveTo(enemy, 1250, 300);
    s.run.step(3);
    ASSERT_TRUE(s.heroEntity().canSee(*s.run.entity(enemy)));
    EXPECT_FALSE(LockOn::isLockedOn());
    LockOn::coneRotated();
    EXPECT_EQ(s.target(), enemy);
    // Held behind the wall again: it stays the target.
    s.moveTo(enemy, 1400, 300);
    s.run.step(6);
    LockOn::coneRotated();
    EXPECT_EQ(s.target(), enemy);
}

TEST(LockOn, ATargetIsLetGoWhenItDiesLeavesTheWorldOrGoesBeyond640Units) {
    const struct {
        const char* what;
        std::function<void(Scene&, const engine::EntityHandle&)> lose;
    } cases[] = {
        {"dies", [](Scene& s, const engine::EntityHandle& t) { s.run.entity<worldtest::Walker>(t)->alive = false; }},
        {"is removed", [](Scene& s, const engine::EntityHandle& t) { World::unregisterEntity(*s.run.entity(t)); }},
        {"goes 641 away", [](Scene& s, const engine::EntityHandle& t) { s.moveTo(t, 1241, 500); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        const auto nearer = s.enemy(900, 500);
        const auto farther = s.enemy(1000, 520);
        s.run.step(2);
        ASSERT_EQ(s.target(), nearer);
        const auto reticle = LockOn::getReticle();
        // Out of the cone's body but 639 away, it stays the target and the turret follows it.
        s.moveTo(nearer, 1239, 500);
        s.run.step(6);
        EXPECT_EQ(s.target(), nearer);
        EXPECT_NEAR(turretAngle(s.heroEntity()), 0, 1e-3);
        c.lose(s, nearer);
        s.run.step(4);
        EXPECT_EQ(s.target(), farther);
        EXPECT_FALSE(reticle->isValid());
        ASSERT_NE(LockOn::getReticle(), nullptr);
        EXPECT_EQ(LockOn::getReticle()->getParent(), World::getSprite(farther.worldIndex)->getComposite());
        EXPECT_NEAR(turretAngle(s.heroEntity()), std::atan2(20, 400) * 180 / M_PI, 0.1);
    }
}

TEST(LockOn, AimingMoreThanThirtyDegreesAwayLetsGoAndLessKeepsTheTarget) {
    Scene s;
    const auto enemy = s.enemy(900, 500);
    s.run.step(2);
    ASSERT_EQ(s.target(), enemy);
    s.aim(20);
    EXPECT_EQ(s.target(), enemy);
    s.run.step();
    EXPECT_NEAR(turretAngle(s.heroEntity()), 0, 1e-3);  // turned back onto it
    const auto reticle = LockOn::getReticle();
    s.aim(45);
    EXPECT_FALSE(LockOn::isLockedOn());
    EXPECT_FALSE(reticle->isValid());
    s.run.step(3);
    EXPECT_EQ(turretAngle(s.heroEntity()), 45);
    s.aim(10);  // the cone touches it again at the next step: chosen again
    s.run.step(2);
    EXPECT_EQ(s.target(), enemy);
}

TEST(LockOn, WhilePausedNothingTurnsNothingIsChosenAndNoContactCounts) {
    Scene s;
    const auto enemy = s.enemy(900, 500);
    s.run.step(2);
    LockOn::pause();
    s.aim(45);
    EXPECT_EQ(s.target(), enemy);
    const auto newcomer = s.enemy(750, 500);  // nearer, in the cone, entering while paused
    s.run.step(6);
    EXPECT_EQ(turretAngle(s.heroEntity()), 45);
    ASSERT_NE(LockOn::getReticle(), nullptr);
    LockOn::resume();
    s.aim(0);
    EXPECT_EQ(s.target(), enemy);
    s.run.entity<worldtest::Walker>(enemy)->alive = false;
    s.run.step();
    EXPECT_FALSE(LockOn::isLockedOn());  // the newcomer never became a candidate
    s.moveTo(newcomer, 750, 900);
    s.run.step(3);
    s.moveTo(newcomer, 750, 500);
    s.run.step(3);
    EXPECT_EQ(s.target(), newcomer);
}

TEST(LockOn, InitAndDestroyLeaveNothingOfAnEarlierRun) {
    const std::size_t frameListeners = utils::EventBus::shared().listenerCount("world.frame");
    LockOn::destroy();  // before init: nothing
    EXPECT_FALSE(LockOn::isInitialized());
    {
        Scene s;
        EXPECT_TRUE(LockOn::isInitialized());
        EXPECT_EQ(utils::EventBus::shared().listenerCount("world.frame"), frameListeners + 1);
        const auto enemy = s.enemy(900, 500);
        s.run.step(2);
        ASSERT_EQ(s.target(), enemy);

        // Left during a cut scene: the next run is not paused, and has no target or candidates.
        LockOn::pause();
        LockOn::destroy();
        LockOn::destroy();
        EXPECT_FALSE(LockOn::isPaused());
        EXPECT_FALSE(LockOn::isInitialized());
        EXPECT_FALSE(LockOn::isLockedOn());
        EXPECT_EQ(LockOn::getLockedOnEntity(), nullptr);
        EXPECT_EQ(utils::EventBus::shared().listenerCount("world.frame"), frameListeners);
        s.aim(20);
        s.run.step(3);
        EXPECT_EQ(turretAngle(s.heroEntity()), 20);  // no frame turns it
        s.heroEntity().setAngle("turret", 0);

        LockOn::init(s.heroEntity());
        LockOn::pause();
        LockOn::init(s.heroEntity());  // again: the earlier run ends first
        EXPECT_FALSE(LockOn::isPaused());
        EXPECT_EQ(utils::EventBus::shared().listenerCount("world.frame"), frameListeners + 1);
        LockOn::coneRotated();
        EXPECT_FALSE(LockOn::isLockedOn());  // its contact began in the earlier run
        s.moveTo(enemy, 900, 900);
        s.run.step(3);
        s.moveTo(enemy, 900, 500);
        s.run.step(3);
        EXPECT_EQ(s.target(), enemy);
    }
    EXPECT_EQ(utils::EventBus::shared().listenerCount("world.frame"), frameListeners);
}

TEST(LockOn, AnotherHeroTakesOverTheWatch) {
    Scene s;
    const auto second = s.run.add("hero", 600, 1200);
    LockOn::setPlayerEntity(*s.run.entity(second));
    s.enemy(900, 500);  // before the first hero
    const auto ahead = s.enemy(900, 1210);
    s.run.step(2);
    EXPECT_EQ(s.target(), ahead);
    s.run.step();
    EXPECT_NEAR(turretAngle(*s.run.entity(second)), std::atan2(10, 300) * 180 / M_PI, 0.01);
    EXPECT_EQ(turretAngle(s.heroEntity()), 0);
}

TEST(LockOn, TheReticleFallsBackToItsDefaultSizeAndLockOnGoesOnWithoutItsPicture) {
    {
        Scene s;
        const auto ghost = s.run.add("ghost", 900, 500);  // a sprite with nothing to show
        s.run.step(2);
        EXPECT_EQ(s.target(), ghost);
        ASSERT_NE(LockOn::getReticle(), nullptr);
        EXPECT_EQ(LockOn::getReticle()->getWidth(), 64);
        bool warned = false;
        for (const std::string& line : s.run.folders.folders.logLines())
            warned = warned || line.find("Invalid sprite size detected when attemping to lock on, using default size") != std::string::npos;
        EXPECT_TRUE(warned);
    }
    {
        Scene s(false);
        const auto enemy = s.enemy(900, 500);
        s.run.step(2);
        EXPECT_EQ(s.target(), enemy);
        EXPECT_EQ(LockOn::getReticle(), nullptr);
        bool warned = false;
        for (const std::string& line : s.run.folders.folders.logLines())
            warned = warned || line.find("images/sprites/reticle.png") != std::string::npos;
        EXPECT_TRUE(warned);
    }
}

TEST(LockOn, TheDebugSwitchesDrawTheAimConesOutline) {
    {
        Scene s(true, 600, 500, [] { Globals::debug().enabled = Globals::debug().lockOn = true; });
        const auto& turret = *World::getSprite(s.hero.worldIndex)->rotatables.at("turret").composite;
        ASSERT_EQ(turret.children().size(), 1u);
        const auto* outline = dynamic_cast<components::Line*>(turret.children()[0].component.get());
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->getHeight(), 570);
        EXPECT_EQ(outline->getWidth(), 200);
    }
}

}  // namespace
