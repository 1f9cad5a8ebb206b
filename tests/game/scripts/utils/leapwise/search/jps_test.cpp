/*
 * Runs the finder named JPS on three small maps and pins down where it differs from JPS2 and from
 * its own eight-way mode. Each case builds map, grid and finder in that order, since each is made
 * over the one before, then compares the nodes of the path.
 */
#include "scripts/utils/leapwise/search/jps.h"

#include <gtest/gtest.h>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/utils/leapwise/pathfinder.h"

namespace {

using leapwise::LeapwisePathfinder;
using leapwise::PreProcessGrid;
using leapwise_test::Cell;
using leapwise_test::Cells;
using leapwise_test::cellsOf;
using leapwise_test::drawnMap;

TEST(Jps, JumpsStraightToTheGoalAcrossOpenGround) {
    auto map = drawnMap({"........", "........", "........"});
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "JPS", 0);
    const auto result = finder.getPath(0, 1, 7, 1);
    ASSERT_TRUE(result.path);
    // A run without turns leaves only its two ends in the path, while the cost still counts all
    // seven steps.
    EXPECT_EQ(cellsOf(*result.path), (Cells{{0, 1}, {7, 1}}));
    EXPECT_EQ(result.cost, 7.0);
}

TEST(Jps, NeverReachesABlockedGoalAndEndsAtTheClosestNode) {
    auto map = drawnMap({"........", "......#.", "........"});
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "JPS", 0);
    const auto result = finder.getPath(0, 1, 6, 1);
    ASSERT_TRUE(result.path);
    EXPECT_EQ(cellsOf(*result.path).front(), (Cell{0, 1}));
    // The goal stays where it is, so the path stops at a walkable node short of it.
    EXPECT_NE(cellsOf(*result.path).back(), (Cell{6, 1}));
    EXPECT_TRUE(map.isWalkable(result.path->back()->x, result.path->back()->y));

    // Another pathfinder on the same grid, which moves the goal instead.
    LeapwisePathfinder relocating(grid, "JPS2", 0);
    const auto moved = relocating.getPath(0, 1, 6, 1);
    ASSERT_TRUE(moved.path);
    // The last cell is the blocked goal itself, added after the walkable cell that the search was
    // sent to.
    EXPECT_EQ(cellsOf(*moved.path).back(), (Cell{6, 1}));
}

TEST(Jps, FourWayRunsStopAfterTheirFirstCell) {
    auto map = drawnMap({"......", "......"});
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "JPS", 0);
    finder.setMode(leapwise::Mode::ORTHOGONAL);
    const auto result = finder.getPath(0, 0, 5, 0);
    ASSERT_TRUE(result.path);
    // Every cell becomes a node here: six nodes for five steps, where an eight-way run would give
    // two. Cost is unaffected.
    EXPECT_EQ(cellsOf(*result.path), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(result.cost, 5.0);
}

}  // namespace
