// The rules of self-propelled movement, on movers outside the World whose position and ticks the
// tests set: closeness tolerances, the stuck rule, speeds and their modifiers, the within-distance
// stop, progress, footprint measures and waypoint offsets, and the unreachable target.
#include "scripts/engine/self_propelled.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/scripts/engine/movement_test_support.h"

namespace {

using namespace movetest;

const std::vector<std::string> OPEN = {"........", "........", "........", "........"};

class MovementRules : public testing::Test {
protected:
    std::unique_ptr<Mover> mover(utils::Value values = utils::Value::object()) {
        auto m = MovementRun::loose(std::move(values));
        m->x = 100;
        m->y = 100;
        return m;
    }
    // One tick at a time, the mover stepping by (dx, dy) before each.
    void walk(Mover& m, double dx, double dy, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            m.x += dx;
            m.y += dy;
            m.tick(++tick_);
        }
    }
    MovementRun run{OPEN};
    int tick_ = 0;
};

TEST_F(MovementRules, ClosenessOnAnAxisReadsTheDirectionOfMotion) {
    // Entity at x 100; the default tolerance is max(20, speed x 3.5).
    const struct {
        double velocity, direction;  // the move in a direction along x; direction 0: no move
        std::optional<double> x;
        bool close;
    } cases[] = {
        {5, 1, 119, true},   {5, 1, 121, false},  {5, 1, 40, true},  // 300 px/s: 20 px; behind counts
        {10, 1, 134, true},  {10, 1, 136, false},                     // 600 px/s: 35 px
        {5, -1, 81, true},   {5, -1, 79, false},  {5, -1, 500, true},
        {5, 0, 81, true},    {5, 0, 79, false},   {5, 0, 500, true},  // no motion reads as westward
        {5, 1, std::nullopt, false},                                  // no coordinate is never close
    };
    for (const auto& c : cases) {
        auto m = mover({{"velocity", c.velocity}});
        if (c.direction != 0) m->move().startMoving(c.direction, 0, true);
        EXPECT_EQ(m->move().closeToX(c.x), c.close) << c.velocity << " " << c.direction << " " << c.x.value_or(-1);
        EXPECT_EQ(m->move().closeToY(c.x), c.x && *c.x > 80) << "y reads a velocity of 0 the same way";
    }
    auto m = mover({{"velocity", 5}});
    m->move().startMoving(1, 0, true);
    EXPECT_EQ(m->move().getVelocityX(), 300);
    EXPECT_TRUE(m->move().closeToX(149, 50)) << "a tolerance given wins";
    EXPECT_FALSE(m->move().closeToPosition(110, 60)) << "both axes";
}

TEST_F(MovementRules, TheStuckRule) {
    // Five ticks of displacement on record, their squared mean below 0.2: stuck.
    const struct {
        const char* what;
        double step;     // px per tick along x
        bool toPoint;    // a move to a point far ahead, else a move in a direction
        bool moving;     // after six ticks
    } cases[] = {
        {"0.44 px a tick is stuck: a move in a direction ends", 0.44, false, false},
        {"0.45 px a tick is not", 0.45, false, true},
        {"stuck far from its end: planned again, still moving", 0.0, true, true},
    };
    for (const auto& c : cases) {
        auto m = mover();
        if (c.toPoint) {
            m->move().startMovingToPosition(400, 100);
        } else {
            m->move().startMoving(1, 0);
        }
        walk(*m, c.step, 0, 4);
        EXPECT_TRUE(m->move().isMoving()) << c.what << ": fewer than five displacements decide nothing";
        walk(*m, c.step, 0, 2);
        EXPECT_EQ(m->move().isMoving(), c.moving) << c.what;
    }

    // Stuck near the end (within half the footprint's longest dimension, 20 px): the move ends.
    auto near = mover();
    near->move().startMovingToPosition(115, 100);
    walk(*near, 0, 0, 5);
    EXPECT_FALSE(near->move().isMoving());

    // A re-plan takes no options of the old move.
    auto direct = mover();
    direct->move().startMovingToPosition(400, 100, {.moveDirectly = true, .withinDistance = 10});
    walk(*direct, 0, 0, 5);
    EXPECT_TRUE(direct->move().isMoving());
    EXPECT_EQ(direct->move().movement.withinDistance, std::nullopt);
    EXPECT_EQ(direct->move().movement.endPositionX, std::optional<double>(400));
}

TEST_F(MovementRules, SpeedsAndTheirModifiers) {
    const struct {
        std::vector<std::pair<std::string, double>> modifiers;
        double max;
    } cases[] = {{{}, 2}, {{{"fast", 0.5}}, 3}, {{{"fast", 0.5}, {"slow", -0.25}}, 2.5}, {{{"ice", -1.5}}, -1}};
    for (const auto& c : cases) {
        auto m = mover({{"velocity", 2}});
        for (const auto& [id, amount] : c.modifiers) m->move().addVelocityModifier(id, amount);
        EXPECT_EQ(m->move().getMaxVelocity(), c.max);
        EXPECT_EQ(m->move().velocity, c.max) << "adding resets the speed";
        EXPECT_EQ(m->move().normalVelocity, 2);
    }
    auto m = mover({{"velocity", 2}, {"mapProperties", {{"velocity", 3}}}});
    EXPECT_EQ(m->move().velocity, 3) << "the map's property wins";
    m->move().setVelocityUnchecked(7);
    EXPECT_EQ(m->move().velocity, 7);
    m->move().addVelocityModifier("fast", 1);
    m->move().removeVelocityModifier("fast");
    EXPECT_EQ(m->move().velocity, 3);
    EXPECT_EQ(mover()->move().velocity, 1) << "the default";
    EXPECT_THROW(mover({{"velocity", "fast"}}), std::invalid_argument);

    // A move in a direction keeps the speed it started with.
    m->move().startMoving(0, 1);
    m->move().addVelocityModifier("fast", 1);
    EXPECT_EQ(m->move().getVelocityY(), 180);
    m->move().startMoving(0, 1);
    EXPECT_EQ(m->move().getVelocityY(), 360);

    // A move to a point follows the speed as it changes, even below zero: then it points away
    // from the end, and the end counts as reached on both axes.
    m->move().startMovingToPosition(100, 300, {.moveDirectly = true});
    EXPECT_NEAR(m->move().getVelocityY(), 360, 1e-9);
    m->move().addVelocityModifier("ice", -2.5);  // the sum is -1.5: a speed of -1.5
    EXPECT_NEAR(m->move().getVelocityY(), -90, 1e-9);
    EXPECT_TRUE(m->move().closeToPosition(100, 300));
}

TEST_F(MovementRules, WithinDistanceProgressAndStopping) {
    auto m = mover({{"velocity", 2}});
    m->move().startMovingToPosition(400, 100, {.withinDistance = 200});
    EXPECT_EQ(m->move().movement.distanceToTravelSquared, std::optional<double>(300)) << "a plain length";
    walk(*m, 30, 0, 3);
    EXPECT_NEAR(m->move().getPercentMovementComplete(), 0.3, 1e-9);
    EXPECT_NEAR(m->move().movement.traveledDistanceSquared, 90, 1e-9);
    EXPECT_TRUE(m->move().isMoving()) << "210 px away";
    walk(*m, 10, 0, 1);
    EXPECT_FALSE(m->move().isMoving()) << "at 200 px, the distance asked, it stops";
    EXPECT_FALSE(m->hasState("moving"));
    EXPECT_EQ(m->move().movement.withinDistance, std::nullopt);
    EXPECT_EQ(m->move().movement.endX, std::nullopt);
    EXPECT_NEAR(m->move().movement.traveledDistanceSquared, 100, 1e-9) << "kept after the stop";
    EXPECT_EQ(m->move().getPercentMovementComplete(), 1);

    m->move().startMoving(1, 0);
    EXPECT_EQ(m->move().getPercentMovementComplete(), 1) << "no end point";
    EXPECT_TRUE(m->hasState("moving"));
    EXPECT_EQ(m->move().movement.previousDistanceSquaredIndex, 1);

    m->alive = false;
    const double before = m->move().movement.traveledDistanceSquared;
    walk(*m, 10, 0, 3);
    EXPECT_EQ(m->move().movement.traveledDistanceSquared, before) << "the dead take no step";
}

TEST_F(MovementRules, FootprintMeasures) {
    const struct {
        platform::FixtureShape shape;
        double longest, centerX, centerY, top, bottom, left, right;
    } cases[] = {
        {platform::CircleShape{40, 0, 0}, 80, 0, 0, -8, 8, -8, 8},
        {platform::CircleShape{20, 0, 0}, 40, 0, 0, 12, -12, 12, -12},
        {platform::PolygonShape{{{-10, -30}, {30, -30}, {30, 10}, {-10, 10}}}, 40, 10, -10, 2, -22, 22, -2},
        {platform::BoxShape{25, 10, 5, 0, 0}, 50, 5, 0, 22, -22, 12, -2},
    };
    for (const auto& c : cases) {
        auto m = mover();
        m->bodies.physicsBodies.front().shape = c.shape;
        const engine::FootprintMeasures& f = m->move().footprint();
        EXPECT_EQ((std::array{f.longestDimension, f.centerOffsetX, f.centerOffsetY, f.topOffset, f.bottomOffset, f.leftOffset,
                              f.rightOffset, f.footprintTolerance}),
                  (std::array{c.longest, c.centerX, c.centerY, c.top, c.bottom, c.left, c.right, c.longest / 2}))
            << c.longest;
    }
    auto bounds = mover();
    bounds->bodies.physicsBodies.front().shape = platform::BoundsShape{};
    EXPECT_THROW(
        try { bounds->move().startMovingToPosition(0, 0); } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Trying to get the longest dimension of an entity with an unknown shape.");
            throw;
        },
        std::logic_error);
    auto none = mover();
    none->bodies.physicsBodies.erase(none->bodies.physicsBodies.begin());
    EXPECT_THROW(
        try { none->move().canPath(0, 0); } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(),
                         "Attempting to calculate the longest entity dimension of an entity without a walking or flying footprint.");
            throw;
        },
        std::logic_error);
    none->move().startMoving(1, 0);  // a move in a direction needs no footprint
    EXPECT_TRUE(none->move().isMoving());
}

TEST(MovementPlanning, WaypointsBesideBlockedCellsKeepTheFootprintOffTheWall) {
    // A wall tile at column 2, rows 0 to 1; the walk from the left to the right goes under it.
    MovementRun run({"..#...", "..#...", "......", "......"});
    std::map<double, std::vector<map::MapPoint>> paths;
    for (double radius : {40.0, 20.0}) {
        auto m = MovementRun::loose({{"footprint", radius}});
        m->x = 60;
        m->y = 60;
        m->move().startMovingToPosition(300, 60);
        ASSERT_TRUE(m->move().movement.path);
        EXPECT_EQ(m->move().movement.path->back(), (map::MapPoint{300, 60})) << "the point asked for comes last";
        EXPECT_FALSE(m->move().movement.unreachable);
        EXPECT_TRUE(m->move().canPath(300, 60));
        paths[radius] = *m->move().movement.path;
    }
    // Both plan over the same cells (a circle's centre offsets are 0); beside a blocked cell each
    // footprint's edge lies one collision tile (32 px) from the cell's centre, so radius 40 stands
    // 20 px farther from the blocked side than radius 20: topOffset -8 against 12.
    const auto& wide = paths[40.0];
    const auto& narrow = paths[20.0];
    ASSERT_EQ(wide.size(), narrow.size());
    int belowABlockedCell = 0;
    for (std::size_t i = 0; i + 1 < wide.size(); ++i) {
        const double dx = wide[i].x - narrow[i].x, dy = wide[i].y - narrow[i].y;
        EXPECT_TRUE(dx == 0 || std::abs(dx) == 20) << i << ": " << dx;
        EXPECT_TRUE(dy == 0 || std::abs(dy) == 20) << i << ": " << dy;
        if (dy == 20) {
            ++belowABlockedCell;
            const double centre = narrow[i].y + 12;
            EXPECT_EQ(std::fmod(centre - 16, 32), 0) << "the cell's centre, 12 px below the narrow one's waypoint";
        }
    }
    EXPECT_GT(belowABlockedCell, 0);
}

TEST(MovementPlanning, AnUnreachablePointIsWalkedTowardThenGivenUp) {
    // The destination lies inside a closed room.
    MovementRun run({"........", "....###.", "....#.#.", "....###.", "........"});
    auto m = MovementRun::loose();
    m->x = 60;
    m->y = 160;
    EXPECT_FALSE(m->move().canPath(352, 160));
    EXPECT_FALSE(m->move().isMoving()) << "canPath moves nothing";
    m->move().startMovingToPosition(352, 160);
    ASSERT_TRUE(m->move().isMoving()) << "walks to the closest reachable point";
    EXPECT_TRUE(m->move().movement.unreachable);
    EXPECT_EQ(m->move().movement.path->back(), (map::MapPoint{352, 160}));
    // No reached cell lies nearer than the start: the path is the point itself, straight on.
    EXPECT_EQ(m->move().movement.path->size(), 1u);

    // The target moved: the path's end follows it, once the last waypoint is the current one.
    auto targetOwner = MovementRun::loose({{"x", 200}, {"y", 300}});
    Mover& target = *targetOwner;
    m->move().startMovingAlongPath({{100, 160}, {352, 160}});  // leaves `unreachable` as it was
    ASSERT_TRUE(m->move().movement.unreachable);
    m->move().updateUnreachableTarget(target);
    EXPECT_EQ(m->move().movement.path->back(), (map::MapPoint{352, 160})) << "not on its last waypoint yet";
    m->x = 100;
    m->tick(1);  // at the first waypoint: the second is current
    EXPECT_EQ(m->move().movement.pathIndex, std::optional<int>(2));
    m->move().updateUnreachableTarget(target);
    EXPECT_EQ(m->move().movement.path->back(), (map::MapPoint{200, 300}));
    EXPECT_EQ(m->move().movement.path->at(1), (map::MapPoint{100, 160})) << "the old end became where it stands";
    target.x = 205;
    target.y = 305;
    const std::size_t length = m->move().movement.path->size();
    m->tick(2);
    m->move().updateUnreachableTarget(target);
    EXPECT_EQ(m->move().movement.path->size(), length) << "within 10 px: nothing changes";

    // Stuck there: five stuck ticks are tolerated, then a re-plan that gives up.
    m->move().startMovingToPosition(352, 160);
    int tick = 2;
    for (int i = 0; i < 5; ++i) m->tick(++tick);
    EXPECT_EQ(m->move().movement.stuckCount, 1);
    for (int i = 0; i < 4; ++i) m->tick(++tick);
    EXPECT_EQ(m->move().movement.stuckCount, 5);
    EXPECT_TRUE(m->move().isMoving());
    m->tick(++tick);
    EXPECT_FALSE(m->move().isMoving()) << "planned again with cancelWhenUnreachable: stands";
    EXPECT_TRUE(m->move().movement.unreachable);
}

TEST(MovementPlanning, EachNewMapGetsAPlannerOfItsOwn) {
    // The same wall with its gap low, then high: each map's own gap is taken (the planner of the
    // first map must not serve the second, wherever the second is built).
    for (bool gapAtTop : {false, true}) {
        std::vector<std::string> rows(8, "...#....");
        rows[gapAtTop ? 1 : 5] = rows[gapAtTop ? 2 : 6] = "........";
        MovementRun run(rows);
        auto m = MovementRun::loose();
        m->x = 60;
        m->y = 260;
        m->move().startMovingToPosition(400, 260);
        ASSERT_TRUE(m->move().movement.path);
        bool throughGap = false;
        for (const map::MapPoint& p : *m->move().movement.path)
            throughGap = throughGap || (gapAtTop ? p.y < 192 : p.y > 320);
        EXPECT_TRUE(throughGap) << (gapAtTop ? "top" : "bottom");
    }
}

TEST(MovementPlanning, NoPathAtAllLeavesTheEntityStandingWithASpeech) {
    MovementRun run({"....", "....", "....", "...."});
    auto m = MovementRun::loose();
    m->x = -500;  // off the grid
    m->y = 60;
    run.tileMap->addManualCollision({.left = 0, .top = 0, .width = 256, .height = 256});
    m->move().startMovingToPosition(100, 60);
    EXPECT_FALSE(m->move().isMoving());
    EXPECT_EQ(m->speech.text, "I can't get there (yet).");
    EXPECT_EQ(m->move().movement.endPositionX, std::optional<double>(100)) << "kept even when planning failed";
}

}  // namespace
