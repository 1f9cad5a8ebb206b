// The projectile launcher's shots on headless physics and the manual clock: each ammunition's
// fire parameters from the catalogue (rate, speed, flight), the fire cooldown of taps, auto-fire,
// aim by turret and by lock-on, the reveal of a new shot, barrages and mines, what is counted
// and announced, and what a charge stops.
#include "scripts/levels/projectiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "game/scripts/entities/projectile_test_support.h"
#include "game/scripts/entities/sound_probe.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/lock_on.h"
#include "scripts/enums.h"
#include "scripts/equipment/type_lookup.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/running_game.h"

namespace {

using namespace projectiletest;
namespace Projectiles = levels::Projectiles;
using services::SoundService;
using services::StatsService;
constexpr double FRAME_MS = 1000.0 / 30.0;

// The fire parameters the level builds from an ammunition record.
Projectiles::FireParams fireParams(const EntityHandle& hero, const std::string& ammo) {
    // The record must name an entity: value() throws for an item that has none, such as one that
    // is not ammunition.
    const engine::EquipmentPtr record = equipment::createEntry(ammo);
    Projectiles::ProjectileParams shot;
    shot.entityName = record->entityName.value();
    shot.fireCooldown = record->fireCooldown;
    shot.autoFireCooldown = record->autoFireCooldown;
    shot.soundId = SoundService::PEW_PEW;
    return {.firingEntity = hero, .projectile = shot};
}

// Leaves the callback unset; it serves the barrages and mines, which are used at once and report
// nothing back.
Projectiles::ItemUseParams itemUse(const EntityHandle& hero, const std::string& item) {
    return {.firingEntity = hero, .item = equipment::createEntry(item)};
}

// The hero in the open at (600, 1100), facing east; shots are counted as they are announced.
struct Range {
    // The listeners capture `this`, so a Range has to stay where it was built. They hear only the
    // four kinds of shot listed, each under its own event name.
    Range() {
        run.init();
        hero = run.firer(600, 1100);
        run.step(2);
        for (const char* kind : {"pewpew-01", "pewpew-02", "pewpew-05", "pewpew-06"})
            heard.push_back(utils::EventBus::shared().registerListener(std::string("projectileFired.") + kind, [this](const utils::EventArgs& e) {
                // The first argument of the event is the handle of the new shot, so `announced`
                // lists the shots in the order they were fired.
                announced.push_back(e.get<EntityHandle>(0));
            }));
    }
    Entity& heroEntity() { return *run.entity(hero); }
    // Searches the World and not the announcements, and so also finds shots that are never
    // announced, such as those of a barrage.
    std::vector<EntityHandle> shots(const std::string& kind) {
        std::vector<EntityHandle> found;
        for (const EntityHandle& h : World::getEntitiesByCategory({"projectile"}))
            if (run.entity(h)->name == kind) found.push_back(h);
        return found;
    }

    PropsRun run;
    EntityHandle hero;
    std::vector<EntityHandle> announced;
    // Declared last and therefore destroyed first: the subscriptions go before the list their
    // listeners write to and before the game.
    std::vector<platform::Subscription> heard;
};

TEST(Launcher, EachAmmunitionFiresItsShotAtItsRateSpeedAndFlightLength) {
    const struct {
        const char* ammo;
        std::string_view kind;
        int autoFired;  // shots in the first second of auto-fire, the first one at once
        int tapped;     // shots of a tap in every frame for a second
        double speed;   // px/s
        int flightFrames;
    } cases[] = {
        {"bacon", Enums::EntityName::PEW_PEW_01, 7, 10, 900, 24},
        {"carrot", Enums::EntityName::PEW_PEW_02, 7, 10, 900, 24},
        {"ice", Enums::EntityName::PEW_PEW_05, 5, 5, 900, 24},
        {"sausage_link", Enums::EntityName::PEW_PEW_06, 11, 15, 720, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ammo);
        const std::string kind(c.kind);
        {
            // Lives in its own block, so that this game is gone before the second Range below
            // starts and the two counts do not mix.
            Range r;
            Projectiles::startAutoFiring(fireParams(r.hero, c.ammo));
            r.run.step(30);
            Projectiles::stopAutoFiring();
            // A second after the stop; a timer still running would raise the count above the
            // expected one.
            r.run.step(30);
            EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, kind), c.autoFired);
            EXPECT_EQ(static_cast<int>(r.announced.size()), c.autoFired);
        }
        Range r;
        // A tap in each of 30 frames fires only when the cooldown is over. Bacon's ends between
        // 74.9 and 80 ms, so two frames (66.7 ms) are too few and three (100 ms) enough: 30 / 3 =
        // 10 shots.
        for (int frame = 0; frame < 30; ++frame) {
            Projectiles::fire(fireParams(r.hero, c.ammo));
            r.run.step();
        }
        EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, kind), c.tapped);
        // The last announced shot is read next, so an empty list has to stop the test here.
        ASSERT_FALSE(r.announced.empty());
        const EntityHandle shot = r.announced.back();
        const auto* fired = r.run.entity<entities::ShotEntity>(shot);
        EXPECT_EQ(fired->name, kind);
        // The flight is measured from the frame stored with the shot up to its expiry. At 30
        // frames a second, 24 frames at 900 px/s make 720 px, and 35 frames at 720 px/s make 840
        // px.
        EXPECT_NEAR(fired->expirationFrame - *fired->lastRichochetFrame, c.flightFrames, 0.5);
        EXPECT_NEAR(r.run.body(shot).linearVelocity().x, c.speed, 1);
        EXPECT_NEAR(r.run.body(shot).linearVelocity().y, 0, 1);
        // The carrot's shot carries the same amount with the opposite sign.
        EXPECT_DOUBLE_EQ(fired->damage, c.kind == Enums::EntityName::PEW_PEW_02 ? -25 : 25);
        EXPECT_FALSE(fired->pierce);
    }
}

TEST(Launcher, ATapWithinTheFireCooldownOfTheLastShotFiresNothing) {
    Range r;
    // Sets the clock without stepping the runtime, so only the time between taps counts. It
    // returns the running total of shots, not whether this tap fired.
    auto tapAt = [&r](double ms) {
        r.run.harness.clock().set(ms);
        Projectiles::fire(fireParams(r.hero, "bacon"));
        return PropsRun::stat(StatsService::Type::FIRED, "pewpew-01");
    };
    const double start = r.run.harness.clock().milliseconds();
    EXPECT_EQ(tapAt(start), 1);
    EXPECT_EQ(tapAt(start + 50), 1);
    EXPECT_EQ(tapAt(start + 74.9), 1);
    // Only 5.1 ms after the tap before it, yet it fires: a refused tap does not restart the
    // cooldown, which runs from the last shot.
    EXPECT_EQ(tapAt(start + 80), 2);
    EXPECT_DOUBLE_EQ(*r.heroEntity().lastProjectileFired, start + 80);
}

TEST(Launcher, NothingIsFiredWhileTheFirerCharges) {
    Range r;
    SoundProbe sounds({SoundService::PEW_PEW, SoundService::OINK});
    // Charging has to hold back all three ways of firing below: a tap, an auto-fire and an oink.
    r.heroEntity().state["charging"] = true;
    Projectiles::fire(fireParams(r.hero, "bacon"));
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    Projectiles::fire({.firingEntity = r.hero, .force = Projectiles::ForceParams{.soundId = SoundService::OINK}});
    r.run.step(10);
    EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, "pewpew-01"), 0);
    // Still empty, so a refused shot does not start a cooldown either.
    EXPECT_FALSE(r.heroEntity().lastProjectileFired);
    EXPECT_FALSE(r.heroEntity().hasState("firedForce"));
    EXPECT_EQ(sounds.playsSince(), 0);
    // The auto-fire was started during the charge and kept its timer; it begins to shoot without
    // another press.
    r.heroEntity().state["charging"] = false;
    r.run.step(5);
    EXPECT_GT(PropsRun::stat(StatsService::Type::FIRED, "pewpew-01"), 0) << "the auto-fire went on";
}

TEST(Launcher, OneAutoFireRunsAtATimeAndAnOinkNeverRepeats) {
    Range r;
    platform::Timers& timers = r.run.harness.runtime().timers();
    // The baseline for the end: each auto-fire has to give back the timer it took, also when
    // another one replaces it.
    const std::size_t before = timers.activeCount();
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    r.run.step(2);
    // No stop in between: starting again is itself what ends the bacon's auto-fire.
    Projectiles::startAutoFiring(fireParams(r.hero, "ice"));
    EXPECT_TRUE(Projectiles::isAutoFiring());
    r.run.step(30);
    EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, "pewpew-01"), 1) << "the second press replaced the first auto-fire";
    // Its first shot fell within the ice's longer cooldown since the bacon shot.
    EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, "pewpew-05"), 4);
    Projectiles::stopAutoFiring();
    EXPECT_FALSE(Projectiles::isAutoFiring());
    r.run.step(10);
    EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, "pewpew-05"), 4);
    EXPECT_EQ(timers.activeCount(), before) << "no timer of either is left";

    SoundProbe sounds({SoundService::OINK});
    // An oink given to the auto-fire goes off once and leaves nothing running, so the 30 steps
    // below still hear a single sound.
    Projectiles::startAutoFiring({.firingEntity = r.hero, .force = Projectiles::ForceParams{.soundId = SoundService::OINK}});
    EXPECT_FALSE(Projectiles::isAutoFiring());
    EXPECT_EQ(timers.activeCount(), before);
    r.run.step(30);
    EXPECT_EQ(sounds.playsSince(), 1);
    EXPECT_FALSE(Projectiles::isAutoFiring());
}

TEST(Launcher, AutoFireEndsWithTheLauncherAndDoesNotOutliveTheGame) {
    Range r;
    platform::Timers& timers = r.run.harness.runtime().timers();
    const std::size_t before = timers.activeCount();
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    r.run.step(4);
    Projectiles::destroy();
    r.run.step(4);
    EXPECT_FALSE(Projectiles::isAutoFiring());
    EXPECT_EQ(timers.activeCount(), before);
    // Only the shot that leaves at once. The second of bacon's seven a second was not yet due when
    // the launcher was destroyed.
    EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, "pewpew-01"), 1);
    // Still firing when the game ends: nothing of the game's is left running.
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    // Compared with zero and not with the baseline: the end of the game stops its other timers as
    // well.
    utils::runningGame().reset();
    EXPECT_EQ(timers.activeCount(), 0u);
    // The runtime is attached again before the Range is torn down.
    utils::runningGame().attach(r.run.harness.runtime());
}

// Fault mended: held fire went on shooting through a pause, and its timer outlived the World.
TEST(Launcher, AutoFireEndsWhenTheWorldPausesAndWithTheWorld) {
    Range r;
    platform::Timers& timers = r.run.harness.runtime().timers();
    const std::size_t before = timers.activeCount();
    // Reads the total afresh on each call, so the shots before and after the pause can be
    // compared.
    const auto fired = [] { return PropsRun::stat(StatsService::Type::FIRED, "pewpew-01"); };
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    r.run.step(10);
    const int beforePause = fired();
    EXPECT_GT(beforePause, 1);
    World::pause();
    // No step in between: the pause itself ends the auto-fire, not the next timer pass.
    EXPECT_FALSE(Projectiles::isAutoFiring());
    r.run.step(30);
    World::resume();
    r.run.step(30);
    EXPECT_EQ(fired(), beforePause) << "neither during the pause nor after it: only a new press fires again";
    EXPECT_EQ(timers.activeCount(), before);

    // A full round of pause and resume before the next press; the pause after it must still end
    // the fire, so the listener may not be spent by its first use.
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    World::pause();
    World::resume();
    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    EXPECT_TRUE(Projectiles::isAutoFiring()) << "each World's pause listener is made once and stays";
    World::pause();
    EXPECT_FALSE(Projectiles::isAutoFiring());
    World::resume();

    Projectiles::startAutoFiring(fireParams(r.hero, "bacon"));
    // Destroyed in mid-fire and without a pause before it, so the end of the World has to stop the
    // auto-fire by itself.
    World::destroy();
    EXPECT_FALSE(Projectiles::isAutoFiring());
}

TEST(Launcher, AShotAimsAtTheLockedOnEnemyElseAlongTheTurret) {
    Range r;
    // With no lock-on set up yet, the shot takes the turret's angle as it is.
    r.heroEntity().setAngle("turret", 40);
    Projectiles::fire(fireParams(r.hero, "bacon"));
    ASSERT_EQ(r.announced.size(), 1u);
    EXPECT_DOUBLE_EQ(r.run.entity(r.announced[0])->angle.value(), 40);

    // The lock-on's image is put into the run's resources before init(); any picture from the test
    // data will do.
    const auto reticle = r.run.folders.folders.resources() / engine::LockOn::RETICLE_IMAGE;
    std::filesystem::create_directories(reticle.parent_path());
    std::filesystem::copy_file(maptest::DATA / "review_tiles.png", reticle);
    // Turned away from the target's direction, so a shot that ignored the lock would leave at 0
    // and fail the check.
    r.heroEntity().setAngle("turret", 0);
    engine::LockOn::init(r.heroEntity());
    r.run.foe(900, 1060, {{"solidHitbox", true}});  // 7.6 degrees north of east
    r.run.step(3);
    ASSERT_TRUE(engine::LockOn::getLockedOnEntity());
    // Clears the cooldown left by the first shot, for which 80 ms are already enough.
    r.run.harness.clock().advance(100);
    Projectiles::fire(fireParams(r.hero, "bacon"));
    ASSERT_EQ(r.announced.size(), 2u);
    const Entity* target = engine::LockOn::getLockedOnEntity();
    // atan2 gives about -7.6 degrees for a target 300 ahead and 40 higher up, as y grows
    // downwards; adding 360 makes it about 352.4.
    const double toTarget = std::atan2(target->y - r.heroEntity().y, target->x - r.heroEntity().x) * 180 / std::numbers::pi + 360;
    EXPECT_NEAR(r.run.entity(r.announced[1])->angle.value(), toTarget, 1e-9) << "brought into 0 to 360";
    engine::LockOn::destroy();
}

TEST(Launcher, ANewShotLeavesHiddenAndShowsAfterAHundredMillisecondsOfTheWorld) {
    Range r;
    SoundProbe sounds({SoundService::PEW_PEW});
    Projectiles::fire(fireParams(r.hero, "bacon"));
    EXPECT_EQ(sounds.playsSince(), 1);
    const EntityHandle shot = r.announced.at(0);
    // Fetches the sprite anew on each call through the shot's index in the World.
    auto shown = [&] { return World::getSprite(shot.worldIndex)->getComposite()->isVisible(); };
    EXPECT_FALSE(shown());
    // Two frames are 66.7 ms, still short of the hundred; the third reaches it.
    r.run.step(2);
    EXPECT_FALSE(shown());
    r.run.step(1);
    EXPECT_TRUE(shown());

    // The reveal of a shot fired as the level ends goes with the World.
    platform::Timers& timers = r.run.harness.runtime().timers();
    // Lets the cooldown pass, otherwise this tap would fire nothing and there would be no reveal
    // to test.
    r.run.harness.clock().advance(100);
    Projectiles::fire(fireParams(r.hero, "bacon"));
    World::destroy();
    EXPECT_EQ(timers.activeCount(), 0u);
    // Five frames, about 167 ms, carry the clock past the moment of the reveal, which must not
    // reach for a sprite that is gone.
    r.run.step(5);
}

TEST(Launcher, ABarrageIsARingOfItsItemsShotsAndCountsNothing) {
    const struct {
        const char* item;
        std::string_view kind;
        double damage;
    } cases[] = {{"bacon_barrage", Enums::EntityName::PEW_PEW_01, 50},
                 {"carrot_barrage", Enums::EntityName::PEW_PEW_02, -50},
                 {"ice_barrage", Enums::EntityName::PEW_PEW_05, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Range r;
        r.heroEntity().state["charging"] = true;  // a barrage goes off even so
        Projectiles::fireBarrage(itemUse(r.hero, c.item));
        // Taken from the World, since a barrage announces none of its shots.
        const std::vector<EntityHandle> ring = r.shots(std::string(c.kind));
        ASSERT_EQ(ring.size(), 20u);
        std::vector<double> angles;
        for (const EntityHandle& h : ring) {
            const auto* shot = r.run.entity<entities::ShotEntity>(h);
            angles.push_back(*shot->angle);
            EXPECT_TRUE(shot->pierce);
            EXPECT_DOUBLE_EQ(shot->damage, c.damage);
            EXPECT_DOUBLE_EQ(shot->x, 600);
            EXPECT_DOUBLE_EQ(shot->y, 1100);
        }
        std::vector<double> wanted;
        // 360 / 20 = 18 degrees apart, from 18 to 360. Whole numbers, so the lists can be compared
        // exactly, and the order of the shots is checked with them.
        for (int i = 1; i <= 20; ++i) wanted.push_back(18.0 * i);
        EXPECT_EQ(angles, wanted);
        r.run.step(3);
        const platform::Point last = r.run.body(ring.back()).linearVelocity();
        EXPECT_NEAR(last.x, 900, 1) << "the last due east";
        EXPECT_TRUE(r.announced.empty());
        EXPECT_EQ(PropsRun::stat(StatsService::Type::FIRED, std::string(c.kind)), 0);
        // A barrage leaves the cooldown alone, so it does not delay the next tap.
        EXPECT_FALSE(r.heroEntity().lastProjectileFired);
    }
}

TEST(Launcher, AShotMayStartAheadOfItsFirer) {
    Range r;
    Projectiles::FireParams params = fireParams(r.hero, "bacon");
    // Moves only the starting point, along the shot's own angle. With the turret at 90 degrees,
    // which is down, that gives 1100 + 50 = 1150 and leaves x as it was.
    params.projectile->startDistance = 50;
    r.heroEntity().setAngle("turret", 90);
    Projectiles::fire(params);
    const Entity& shot = *r.run.entity(r.announced.at(0));
    EXPECT_NEAR(shot.x, 600, 1e-9);
    EXPECT_NEAR(shot.y, 1150, 1e-9);
}

TEST(Launcher, AMineIsLaidWhereTheFirerStandsAndAnItemlessUseDoesNothing) {
    Range r;
    const std::size_t before = World::entityCount();
    // Without an item each of the three calls has to return before it makes anything.
    Projectiles::layMine({.firingEntity = r.hero});
    Projectiles::fireBarrage({.firingEntity = r.hero});
    bool called = false;
    Projectiles::prepareItemForLaunch({.firingEntity = r.hero, .callback = [&called](bool) { called = true; }});
    EXPECT_EQ(World::entityCount(), before);
    // The launch is not reported as failed either: with no item the callback is never called, and
    // no aiming mode opens.
    EXPECT_FALSE(called);
    EXPECT_FALSE(Projectiles::aimingMode());
    Projectiles::layMine(itemUse(r.hero, "sausage_mine"));
    const std::vector<EntityHandle> projectiles = World::getEntitiesByCategory({"projectile"});
    ASSERT_EQ(projectiles.size(), 1u);
    const Entity& mine = *r.run.entity(projectiles[0]);
    EXPECT_EQ(mine.name, "mine-01");
    EXPECT_DOUBLE_EQ(mine.x, 600);
    EXPECT_DOUBLE_EQ(mine.y, 1100);
    // The mine remembers who laid it in its parameters.
    EXPECT_EQ(engine::handleIn(mine.params, "firingEntity"), r.hero);
    // Like a barrage, a mine does not enter the statistics; the session stays without a single
    // entry.
    EXPECT_TRUE(services::StatsService::shared().session().empty());
}

TEST(Launcher, FireParamsWithNeitherShotNorOinkAreWarnedAboutAndFireNothing) {
    Range r;
    const std::size_t before = World::entityCount();
    Projectiles::fire({.firingEntity = r.hero});
    EXPECT_EQ(World::entityCount(), before);
    bool warned = false;
    // Looks for the text anywhere in a line, so whatever the log puts around the message does not
    // matter.
    for (const std::string& line : r.run.folders.folders.logLines()) warned = warned || line.find("Unhandled projectile type fired.") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
