/*
 * Checks how the grids turn a map of numbers into nodes and neighbours. A cell is walkable when
 * its number equals the value asked for, and the map is read at each question, so later changes
 * count. The two kinds of grid differ in when nodes are made: all at once, or one by one as they
 * are asked for.
 */
#include "scripts/utils/leapwise/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"

namespace {

using leapwise::PostProcessGrid;
using leapwise::PreProcessGrid;
using leapwise_test::Cells;
using leapwise_test::drawnMap;

// Keeps the order in which the grid lists neighbours, since that order is part of what is tested.
// The 0 is the map value that counts as walkable.
Cells neighbourCells(leapwise::LeapwiseGrid& grid, int x, int y, bool allowDiagonal, bool tunnel) {
    Cells cells;
    for (const leapwise::Node* node : grid.getNeighbours(*grid.getNodeAt(x, y), 0, allowDiagonal, tunnel)) {
        cells.emplace_back(node->x, node->y);
    }
    return cells;
}

struct NeighbourCase {
    const char* what;
    std::vector<std::string> rows;  // the node is at (1, 1)
    bool allowDiagonal;
    bool tunnel;
    Cells expected;
};

TEST(LeapwiseGrid, NeighboursFollowTheCornerRules) {
    // Cells are (x, y), with y as the row. In {"..#", "..#", "##."} the sides (2, 1) and (1, 2)
    // are blocked, so the open corner (2, 2) is reached only with tunnel set.
    const std::vector<NeighbourCase> cases{
        {"all open: straight first, then diagonals", {"...", "...", "..."}, true, false,
         {{2, 1}, {0, 1}, {1, 2}, {1, 0}, {0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {"four-way lists only the straight cells", {"...", "...", "..."}, false, false,
         {{2, 1}, {0, 1}, {1, 2}, {1, 0}}},
        {"a diagonal between two blocked sides is closed", {"..#", "..#", "##."}, true, false,
         {{0, 1}, {1, 0}, {0, 0}}},
        {"one open side keeps the diagonal", {".#.", "...", "..."}, true, false,
         {{2, 1}, {0, 1}, {1, 2}, {0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {"tunnel passes between two blocked sides", {"..#", "..#", "##."}, true, true,
         {{0, 1}, {1, 0}, {0, 0}, {2, 2}}},
        {"blocked cells are never neighbours", {"#.#", "#.#", "###"}, true, true, {{1, 0}}},
    };
    for (const auto& c : cases) {
        auto map = drawnMap(c.rows);
        PreProcessGrid grid(map);
        EXPECT_EQ(neighbourCells(grid, 1, 1, c.allowDiagonal, c.tunnel), c.expected) << c.what;
    }
}

TEST(LeapwiseGrid, AtTheEdgeCellsOutsideHaveNoNodeAndCloseNoCorner) {
    auto map = drawnMap({"..", ".."});
    PreProcessGrid grid(map);
    EXPECT_EQ(neighbourCells(grid, 0, 0, true, false), (Cells{{1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(grid.getNodeAt(-1, 0), nullptr);
    EXPECT_EQ(grid.getNodeAt(0, 2), nullptr);
    // Outside the map the answer is false whatever walkable value is asked for.
    EXPECT_FALSE(grid.isWalkableAt(0, 5, 0));
    EXPECT_FALSE(grid.isWalkableAt(0, -1, 1));
}

TEST(LeapwiseGrid, ReadsTheMapLive) {
    auto map = drawnMap({"...", "...", "..."});
    PreProcessGrid grid(map);
    EXPECT_TRUE(grid.isWalkableAt(1, 0, 0));
    // The cell now holds 2, so it is blocked for value 0 but open for value 2, with no rebuilding
    // of the grid.
    map.set(1, 0, 2);
    EXPECT_FALSE(grid.isWalkableAt(1, 0, 0));
    EXPECT_TRUE(grid.isWalkableAt(1, 0, 2));
    EXPECT_EQ(neighbourCells(grid, 1, 1, false, false), (Cells{{2, 1}, {0, 1}, {1, 2}}));
}

TEST(LeapwiseGrid, APreProcessGridBuildsEveryNodeUpFrontAPostProcessGridOnDemand) {
    leapwise::WalkabilityMap map(4, 3);
    PreProcessGrid pre(map);
    EXPECT_EQ(pre.nodeCount(), 12u);
    EXPECT_EQ(pre.getWidth(), 4);
    EXPECT_EQ(pre.getHeight(), 3);
    EXPECT_EQ(pre.maxBoundX(), 3);
    EXPECT_EQ(pre.maxBoundY(), 2);

    PostProcessGrid post(map);
    EXPECT_EQ(post.nodeCount(), 0u);
    leapwise::Node* node = post.getNodeAt(2, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->x, 2);
    EXPECT_EQ(node->y, 1);
    // Asking again must give the same node, because searches keep their state in it.
    EXPECT_EQ(post.getNodeAt(2, 1), node);
    EXPECT_EQ(post.nodeCount(), 1u);
    EXPECT_EQ(post.getNodeAt(4, 1), nullptr);
    EXPECT_EQ(post.nodeCount(), 1u);
}

TEST(LeapwiseGrid, EachRangeVisitsRowByRowAndStopsAtTheFirstCellOutside) {
    leapwise::WalkabilityMap map(3, 3);
    PostProcessGrid grid(map);
    Cells visited;
    // The map is 3 cells wide, so (3, 1) lies outside. The whole visit ends there, not just the
    // row, and row 2 is never reached.
    grid.eachRange(1, 1, 3, 2, [&](leapwise::Node& node) { visited.emplace_back(node.x, node.y); });
    EXPECT_EQ(visited, (Cells{{1, 1}, {2, 1}}));
    visited.clear();
    grid.each([&](leapwise::Node& node) { visited.emplace_back(node.x, node.y); });
    EXPECT_EQ(visited.size(), 9u);
    EXPECT_EQ(visited.front(), (leapwise_test::Cell{0, 0}));
    EXPECT_EQ(visited[1], (leapwise_test::Cell{1, 0}));
    EXPECT_EQ(grid.nodeCount(), 9u);
}

}  // namespace
