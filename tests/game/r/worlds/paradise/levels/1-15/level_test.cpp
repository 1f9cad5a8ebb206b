// Level 1-15's countdown on the level's own map, played on the manual clock: the Text, the spawn
// passes (caps, the points in turn, the cool-down), the hold while the World is paused, and the
// gate at zero. The hero is made too tough to fall, so the countdown runs its whole length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/entities/sound_probe.h"
#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-15/level.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/door_entity.h"

namespace {

namespace World = engine::World;
using levels::paradise::CountdownLevel;
using projectiletest::SoundProbe;

constexpr double TOUGH = 1e9;

struct Countdown : leveltest::LevelGame {
    std::shared_ptr<CountdownLevel> module = std::make_shared<CountdownLevel>();

    void SetUp() override {
        beginCampaign(CountdownLevel::params(module));
        h->runtime().setDrawFrames(false);
        enterAndPlay();
        engine::Damageable* life = hero()->damageable();
        life->setTotalHps(TOUGH);
    }
    // Frames until `seconds` more ticks of the countdown have come.
    void ticks(int seconds) {
        const int until = module->timeLeft() - seconds;
        for (int frame = 0; frame < seconds * 80 && module->timeLeft() > until; ++frame) h->step();
        ASSERT_EQ(module->timeLeft(), until) << "the play ended: " << level().hasEnded();
    }
    static entities::DoorEntity* door() {
        return dynamic_cast<entities::DoorEntity*>(World::resolve(World::getEntityByMapName(CountdownLevel::DOOR)));
    }
    // The spawn point nearest the entity: 1 to 3.
    static int pointOf(const engine::EntityHandle& handle) {
        const engine::Entity* entity = World::resolve(handle);
        int nearest = 0;
        double best = 1e18;
        for (int point = 1; point <= CountdownLevel::NUMBER_OF_SPAWN_POINTS; ++point) {
            const map::MapPoint at = *World::getCoordinatesByMapName(CountdownLevel::SPAWN_POINT_PREFIX + std::to_string(point));
            const double distance = std::hypot(entity->x - at.x, entity->y - at.y);
            if (distance < best) best = distance, nearest = point;
        }
        return nearest;
    }
    std::size_t count(const char* kind) { return module->spawned(kind).size(); }
};

// The Text shows 90 until the first tick; the first pass spawns at 87, one of each kind, and
// then every third tick, the points taken in turn whatever the kind. Each spawn raises the
// enemies the results count against.
TEST_F(Countdown, PassesComeEveryThirdTickFromThePointsInTurn) {
    ASSERT_TRUE(module->timeText());
    EXPECT_EQ(module->timeText()->getText(), "90");
    const int before = level().startingEnemies;
    struct Step {
        int timeLeft;
        std::size_t vidos, throwers;
        int vidoPoint, throwerPoint;  // where the newest of each came from; 0: none came
    };
    // Two a pass, a Vido Enthusiast first, the points counting on from one spawn to the next;
    // the third pass finds the throwers' cap of 2 reached.
    const std::vector<Step> steps{{89, 0, 0, 0, 0}, {88, 0, 0, 0, 0}, {87, 1, 1, 1, 2}, {86, 1, 1, 0, 0}, {85, 1, 1, 0, 0},
                                  {84, 2, 2, 3, 1}, {81, 3, 2, 2, 0},  {78, 4, 2, 3, 0}};
    for (const Step& step : steps) {
        ticks(module->timeLeft() - step.timeLeft);
        SCOPED_TRACE("at " + std::to_string(step.timeLeft));
        EXPECT_EQ(module->timeText()->getText(), std::to_string(step.timeLeft));
        EXPECT_EQ(count("mob-01"), step.vidos);
        EXPECT_EQ(count("mob-03"), step.throwers);
        if (step.vidoPoint) {
            EXPECT_EQ(pointOf(module->spawned("mob-01").back()), step.vidoPoint);
        }
        if (step.throwerPoint) {
            EXPECT_EQ(pointOf(module->spawned("mob-03").back()), step.throwerPoint);
        }
    }
    EXPECT_EQ(module->totalSpawned(), 6);
    EXPECT_EQ(level().startingEnemies, before + 6);
    EXPECT_EQ(module->lastSpawnedTime(), 78);
}

// However long the countdown runs, no more than 10 spawned Vido Enthusiasts and 2 fork throwers
// are in the World at once; a killed one is replaced once it has left the World.
TEST_F(Countdown, TheCapsHoldAndAKilledEnemyIsReplacedOnceItHasGone) {
    ticks(40);
    EXPECT_EQ(count("mob-01"), 10u);
    EXPECT_EQ(count("mob-03"), 2u);
    const int spawned = module->totalSpawned();
    ticks(6);
    EXPECT_EQ(module->totalSpawned(), spawned) << "nothing past the caps";

    engine::Entity* thrower = World::resolve(module->spawned("mob-03").front());
    thrower->damageable()->applyDamage(TOUGH);
    ticks(6);  // its death takes 50 ticks, then the next pass replaces it
    EXPECT_EQ(module->totalSpawned(), spawned + 1);
    EXPECT_EQ(count("mob-03"), 2u);
}

// Paused, the countdown stands still: no tick, no spawn, the gate shut, however long the pause.
// Resumed, it goes on where it stood.
TEST_F(Countdown, NothingCountsOrSpawnsWhileTheWorldIsPaused) {
    ticks(3);
    ASSERT_EQ(module->totalSpawned(), 2);
    World::pause();
    stepMs(120000);
    EXPECT_EQ(module->timeLeft(), 87);
    EXPECT_EQ(module->totalSpawned(), 2);
    EXPECT_FALSE(door()->isOpen());
    World::resume();
    ticks(3);
    EXPECT_EQ(module->totalSpawned(), 4);
}

// At zero the gate opens with the success sound, once, and the countdown is over.
TEST_F(Countdown, AtZeroTheGateOpensWithTheSuccessSoundOnce) {
    ticks(89);
    EXPECT_FALSE(door()->isOpen());
    SoundProbe success({services::SoundService::SUCCESS});
    ticks(1);
    EXPECT_EQ(module->timeText()->getText(), "0");
    EXPECT_TRUE(door()->isOpen());
    EXPECT_EQ(success.playsSince(), 1);
    EXPECT_FALSE(module->counting());
    stepMs(5000);
    EXPECT_EQ(module->timeLeft(), 0);
    EXPECT_EQ(success.playsSince(), 0);
}

// Left before zero: the countdown ends with the play and the next play starts afresh.
TEST_F(Countdown, LeavingEndsTheCountdownAndTheNextPlayStartsAgain) {
    ticks(5);
    leave();
    EXPECT_FALSE(module->counting());
    enterAndPlay();
    EXPECT_EQ(module->timeLeft(), 90);
    EXPECT_EQ(module->totalSpawned(), 0);
    EXPECT_EQ(module->timeText()->getText(), "90");
    ticks(1);
    EXPECT_EQ(module->timeLeft(), 89);
}

}  // namespace
