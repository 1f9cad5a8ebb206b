// Self-propelled movement on a map: walking around walls on a planned path and stopping there,
// re-planning when a door closes on the way, the speed a velocity gives the body, and the
// sprite's steering (one-shot moves, paralysis, stopping dead or coasting).
#include "scripts/engine/self_propelled.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/engine/movement_test_support.h"

namespace {

using namespace movetest;
namespace World = engine::World;

// A wall down the middle (tile column 5) with one gap, tile rows 5 and 6 (y 320 to 448).
const std::vector<std::string> ONE_GAP = {
    ".....#......", ".....#......", ".....#......", ".....#......",
    ".....#......", "............", "............", ".....#......",
};

// The same wall with two gaps: A at tile rows 1 and 2 (y 64 to 192), B at rows 6 and 7 (y 384 to 512).
const std::vector<std::string> TWO_GAPS = {
    ".....#......", "............", "............", ".....#......", ".....#......",
    ".....#......", "............", "............", ".....#......", ".....#......",
};

const std::vector<std::string> OPEN = {"........", "........", "........", "........"};

constexpr double WALL_LEFT = 320, WALL_RIGHT = 384;

// Where the walker crossed the wall's column: the y of every frame it spent there.
struct Crossing {
    double minY = 1e9, maxY = -1e9;
    void see(const Entity& e) {
        if (e.x > WALL_LEFT && e.x < WALL_RIGHT) {
            minY = std::min(minY, e.y);
            maxY = std::max(maxY, e.y);
        }
    }
    bool within(double top, double bottom) const { return minY >= top && maxY <= bottom; }
};

TEST(MovementOnAMap, WalksAroundAWallThroughTheGapAndStopsAtTheDestination) {
    MovementRun run(ONE_GAP);
    Mover& m = run.add("mover", 150, 150, {{"velocity", 4}});
    m.stopOnMoveComplete = true;
    run.step();
    m.move().startMovingToPosition(600, 150);
    ASSERT_TRUE(m.move().movement.path) << "the straight line crosses the wall: a path is planned";
    EXPECT_FALSE(m.move().movement.unreachable);
    EXPECT_EQ(m.move().movement.path->back(), (map::MapPoint{600, 150}));
    Crossing crossing;
    const int frames = run.stepUntil([&] {
        crossing.see(m);
        return !m.move().isMoving();
    });
    EXPECT_LT(frames, 900);
    EXPECT_TRUE(crossing.within(320, 448)) << crossing.minY << ".." << crossing.maxY;
    EXPECT_FALSE(m.hasState("moving"));
    run.step(10);
    // Within the arrival tolerance of 20 px, give or take one steering period's travel (6 frames).
    EXPECT_NEAR(m.x, 600, 20 + 6 * 240 / 30.0);
    EXPECT_NEAR(m.y, 150, 20 + 6 * 240 / 30.0);
    EXPECT_NEAR(m.xVelocity, 0, 1e-6) << "stopped dead";
}

TEST(MovementOnAMap, ReplansThroughTheOtherGapWhenADoorClosesOnItsWay) {
    MovementRun run(TWO_GAPS);
    Mover& m = run.add("mover", 150, 240, {{"velocity", 4}});
    m.stopOnMoveComplete = true;
    run.step();
    m.move().startMovingToPosition(600, 240);
    ASSERT_TRUE(m.move().movement.path);
    const bool throughA = m.move().movement.path->at(1).y < 240;
    ASSERT_TRUE(throughA) << "gap A is the nearer";
    run.step(6);
    // The door shuts gap A: its body stops the walker, its manual collision blocks the grid.
    run.add<Door>("door", 352, 128, {{"halfWidth", 32}, {"halfHeight", 64}});
    run.tileMap->addManualCollision({.left = 320, .top = 64, .width = 64, .height = 128});
    Crossing crossing;
    bool replanned = false;
    run.stepUntil([&] {
        crossing.see(m);
        const auto& path = m.move().movement.path;
        if (path)
            for (const map::MapPoint& point : *path) replanned = replanned || (point.x >= WALL_LEFT && point.x <= WALL_RIGHT && point.y > 384);
        return !m.move().isMoving() && m.x > WALL_RIGHT;
    });
    EXPECT_TRUE(replanned) << "stuck at the door, the walker planned again";
    EXPECT_TRUE(crossing.within(384, 512)) << crossing.minY << ".." << crossing.maxY;
    EXPECT_NEAR(m.x, 600, 20 + 6 * 240 / 30.0);
    EXPECT_NEAR(m.y, 240, 20 + 6 * 240 / 30.0);
}

TEST(MovementOnAMap, AVelocityOfNUnitsMovesTheBodyAtNTimes60PixelsASecond) {
    // A continuous move due east for two seconds. Without damping the body keeps the speed it is
    // given; with damping the sprite sets it a little faster at each steering, so that it averages
    // out near the wanted speed when it steers every third frame (frameMod 1), and a little below
    // it when it steers every sixth (frameMod 2).
    const struct {
        double damping;
        int frameMod;
        double low, high;  // the speed reached, as a fraction of velocity x 60 px/s
    } cases[] = {{0, 2, 0.99, 1.0}, {4, 1, 0.99, 1.04}, {4, 2, 0.83, 0.88}};
    for (const auto& c : cases) {
        MovementRun run(OPEN);
        engine::SpriteParams sprite;
        sprite.frameMod = c.frameMod;
        Mover& m = run.add("mover", 50, 100, {{"velocity", 3}, {"linearDamping", c.damping}}, std::move(sprite));
        run.step();
        m.move().startMoving(1, 0, true);
        run.step(6);  // the first steering comes at the sprite's next frame
        const double x1 = m.x;
        run.step(60);
        const double speed = (m.x - x1) / 2;
        EXPECT_GE(speed, c.low * 180) << "damping " << c.damping << ", frameMod " << c.frameMod;
        EXPECT_LE(speed, c.high * 180) << "damping " << c.damping << ", frameMod " << c.frameMod;
        EXPECT_NEAR(m.y, 100, 1e-6);
    }
}

TEST(MovementOnAMap, AOneShotMoveIsSteeredOnceAndThenLeftToPhysics) {
    MovementRun run(OPEN);
    Mover& m = run.add("mover", 50, 100, {{"velocity", 3}, {"linearDamping", 4}});
    Sprite& sprite = *World::getSprite(m.worldIndex);
    run.step();
    m.move().startMoving(1, 0);
    run.step(3);
    const double given = sprite.mainBody().linearVelocity().x;
    EXPECT_NEAR(given, 180 * 1.3, 30) << "set once, compensated for damping";
    run.step(30);
    EXPECT_LT(sprite.mainBody().linearVelocity().x, 5) << "damping took it down; nobody set it again";
    EXPECT_TRUE(m.move().isMoving());
}

TEST(MovementOnAMap, AStandingEntityIsHeldStillUnlessParalysed) {
    MovementRun run(OPEN);
    Mover& m = run.add("mover", 100, 100, {{"linearDamping", 0}});
    Sprite& sprite = *World::getSprite(m.worldIndex);
    run.step();
    m.applyForce(1e-7, 0);  // a shove
    run.step(12);
    EXPECT_NEAR(sprite.mainBody().linearVelocity().x, 0, 1e-6) << "not moving: the body is stopped";
    const double held = m.x;

    m.move().paralyze();
    EXPECT_EQ(sprite.mainBody().linearDamping(), 4) << "a zero-damping body gets some while paralysed";
    m.applyForce(1e-7, 0);
    run.step(3);
    EXPECT_GT(sprite.mainBody().linearVelocity().x, 20) << "the shove carries it";
    m.move().unparalyzeOnStop();
    run.step(120);
    EXPECT_FALSE(m.move().movement.paralyzed) << "freed once nearly at rest";
    EXPECT_FALSE(m.move().movement.unparalyzeOnStop);
    EXPECT_EQ(sprite.mainBody().linearDamping(), 0);
    EXPECT_GT(m.x, held + 10);
}

TEST(MovementOnAMap, ArrivingCoastsOrStopsDeadAsTheEntityAsks) {
    for (bool stopDead : {false, true}) {
        MovementRun run(OPEN);
        Mover& m = run.add("mover", 50, 100, {{"velocity", 4}});
        Sprite& sprite = *World::getSprite(m.worldIndex);
        m.stopOnMoveComplete = stopDead;
        run.step();
        m.move().startMovingToPosition(300, 100);
        run.stepUntil([&] { return !m.move().isMoving(); });
        run.step();
        const double vx = sprite.mainBody().linearVelocity().x;
        if (stopDead) {
            EXPECT_NEAR(vx, 0, 1e-6);
        } else {
            EXPECT_GT(vx, 20) << "coasting";
        }
        EXPECT_EQ(sprite.xPrevious, stopDead ? 0 : sprite.xPrevious);
    }
}

}  // namespace
