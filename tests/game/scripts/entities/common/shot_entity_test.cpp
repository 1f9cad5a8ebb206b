// The shots in flight on real headless physics: each kind's speed and flight length, its hit
// rule against targets that accept, refuse or lie dead, its statistics, and what walls do to it.
#include "scripts/entities/common/shot_entity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/entities/projectile_test_support.h"
#include "scripts/enums.h"

namespace {

using namespace projectiletest;
namespace N = Enums::EntityName;
using services::StatsService;

constexpr double LANE_Y = 1100;  // open ground from the west border to the east one

TEST(ShotFlight, EachKindFliesStraightAtItsSpeedUntilItsFlightLengthIsUsedUp) {
    const struct {
        std::string_view kind;
        double speed;      // px/s
        int endsIn;        // the World frame that ends it, counted from the one it was built in
    } cases[] = {
        // Flight length over speed at 30 frames a second: 12 tiles at 15 is 24 frames, so a bacon
        // shot built in frame 100 still flies in frame 124 and ends in frame 125.
        {N::PEW_PEW_01, 900, 25}, {N::PEW_PEW_02, 900, 25}, {N::PEW_PEW_03, 420, 52},
        {N::PEW_PEW_04, 390, 93}, {N::PEW_PEW_05, 900, 25}, {N::PEW_PEW_06, 720, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PropsRun run;
        run.init();
        run.step(2);
        const int born = World::getCurrentFrame();
        const EntityHandle shot = run.shoot(std::string(c.kind), 300, LANE_Y, 0);
        run.step(3);
        const platform::Point v = run.body(shot).linearVelocity();
        EXPECT_NEAR(v.x, c.speed, 0.5);
        EXPECT_NEAR(v.y, 0, 0.5);
        // The rocket is not removed at its end: it explodes and lies dead for a while.
        auto flying = [&] { return run.exists(shot) && run.entity(shot)->isAlive().value_or(true); };
        int ended = born;
        while (flying() && World::getCurrentFrame() < born + 200) {
            ended = World::getCurrentFrame();
            run.step();
        }
        EXPECT_EQ(ended - born, c.endsIn);
    }
}

}  // namespace

namespace {

// A target at x, LANE_Y + dy, in the path of a shot fired east from x 300.
struct Target {
    double x, dy = 0;
    utils::Value values = utils::Value::object();
    std::string kind = "foe";
};

double hpsOf(PropsRun& run, const EntityHandle& handle) { return run.entity(handle)->damageable()->hps; }

TEST(ShotHits, EachKindDealsItsDamageByItsHitRuleAndCountsWhatItShould) {
    const utils::Value barrage = {{"damageMultiplier", 2}, {"pierce", true}};
    const utils::Value weak = {{"hps", 20}};
    const struct {
        const char* what;
        std::string_view kind;
        utils::Value values;
        std::vector<Target> targets;
        std::vector<double> hps;  // of each target afterwards
        int hits, kills;
        bool passes;  // flies on past the last target
    } cases[] = {
        {"bacon: only the first of two it touches at once", N::PEW_PEW_01, {}, {{600, -15}, {600, 15}}, {75, 100}, 1, 0, false},
        {"bacon kills", N::PEW_PEW_01, {}, {{600, 0, weak}}, {0}, 1, 1, false},
        {"bacon from a barrage: 50 to each of three, no HIT", N::PEW_PEW_01, barrage, {{600}, {700}, {800}}, {50, 50, 50}, 0, 0, true},
        {"carrot feeds the first", N::PEW_PEW_02, {}, {{600}, {700}}, {125, 100}, 1, 0, false},
        {"carrot from a barrage feeds each once", N::PEW_PEW_02, barrage, {{600}, {700}, {800}}, {150, 150, 150}, 0, 0, true},
        {"sausage kills", N::PEW_PEW_06, {}, {{600, 0, weak}}, {0}, 1, 1, false},
        {"bacon passes one lying dead", N::PEW_PEW_01, {}, {{600, 0, {{"hps", 0.5}, {"disablePhysicsOnDeath", false}}}, {700}}, {0, 75}, 1, 0, false},
        {"the enemies' shot passes enemies and hits the hero", N::PEW_PEW_03, {}, {{600}, {800, 0, {}, "hero"}}, {100, 95}, 0, 0, false},
        {"ice damages nothing and stops at the first", N::PEW_PEW_05, {}, {{600}, {700}}, {100, 100}, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PropsRun run;
        run.init();
        std::vector<EntityHandle> targets;
        for (const Target& t : c.targets) targets.push_back(run.add(t.kind, t.x, LANE_Y + t.dy, t.values));
        // The one lying dead died before the shot came.
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (c.targets[i].values.is_object() && c.targets[i].values.value("hps", 100.0) < 1) run.entity(targets[i])->damageable()->applyDamage(1);
        run.step(2);
        const EntityHandle shot = run.shoot(std::string(c.kind), 300, LANE_Y, 0, c.values);
        double farthest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            if (run.exists(shot)) farthest = run.entity(shot)->x;
            run.step();
        }
        for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_DOUBLE_EQ(hpsOf(run, targets[i]), c.hps[i]) << "target " << i;
        EXPECT_EQ(PropsRun::stat(StatsService::Type::HIT, std::string(c.kind)), c.hits);
        EXPECT_EQ(PropsRun::stat(StatsService::Type::KILLED, "foe"), c.kills);
        EXPECT_FALSE(run.exists(shot));
        EXPECT_EQ(farthest > c.targets.back().x + 2 * Foe::RADIUS, c.passes) << "it reached x " << farthest;
    }
}

// A shot held still on its target: it tries again at every tick until the target takes the hit.
TEST(ShotHits, ARefusedHitIsTriedAgainWhileTheShotStillTouches) {
    for (std::string_view kind : {N::PEW_PEW_01, N::PEW_PEW_03}) {
        SCOPED_TRACE(kind);
        PropsRun run;
        run.init();
        const std::string side = kind == N::PEW_PEW_03 ? "hero" : "enemy";
        Foe& target = run.foeAt(run.foe(600, LANE_Y, {{"refuses", true}, {"categories", {side}}}));
        run.step(2);
        const EntityHandle shot = run.shoot(std::string(kind), 600, LANE_Y, 0, {{"velocity", 0}});
        run.ticks(4);
        EXPECT_TRUE(run.exists(shot));
        EXPECT_DOUBLE_EQ(target.hps(), 100);
        EXPECT_GE(target.refusals, 3);
        target.refuses = false;
        run.ticks(2);
        EXPECT_FALSE(run.exists(shot));
        EXPECT_LT(target.hps(), 100);
    }
}

}  // namespace

namespace {

// Fired east at the map's east border wall from close by.
TEST(ShotWalls, TheFirstWallBouncesTheShotsThatMaySurviveOneAndEndsTheOthers) {
    const struct {
        std::string_view kind;
        bool bounces;
    } cases[] = {{N::PEW_PEW_01, true}, {N::PEW_PEW_02, true}, {N::PEW_PEW_03, true}, {N::PEW_PEW_05, false}, {N::PEW_PEW_06, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PropsRun run;
        run.init();
        run.step(2);
        const EntityHandle shot = run.shoot(std::string(c.kind), 2850, LANE_Y, 0);
        run.step(12);
        ASSERT_EQ(run.exists(shot), c.bounces);
        if (c.bounces) {
            EXPECT_LT(run.body(shot).linearVelocity().x, 0) << "flying back west";
        }
    }
}

// Into the north-east corner: off the east wall, then off the north one.
TEST(ShotWalls, ASecondCountedWallEndsAShotThatSurvivedTheFirst) {
    PropsRun run;
    run.init();
    run.step(2);
    const EntityHandle shot = run.shoot(std::string(N::PEW_PEW_01), 2900, 220, -45);
    bool bounced = false;
    for (int frame = 0; frame < 20 && run.exists(shot); ++frame) {
        run.step();
        if (run.exists(shot) && run.body(shot).linearVelocity().x < 0) bounced = true;
    }
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(run.exists(shot));
    EXPECT_LT(World::getCurrentFrame(), 2 + 20) << "ended by the wall, not by its flight length";
}

}  // namespace
