/*
 * Searches small hand-drawn maps, '#' blocked and '.' walkable, with the finder named JPS2 and
 * checks the cells, cost and node state that come back. The fixture turns a drawing into a map, a
 * grid over it and a finder over the grid, so a test calls use() first and path() after it. Some
 * cases search the same map several times, because the jump cache lives on the map and outlasts a
 * search. Others cover what happens when an end is blocked, when the goal can't be reached, and
 * how a blocked node is moved. Coordinates are x then y, with y growing downwards.
 */
#include "scripts/utils/leapwise/search/jps2.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include <string>
#include <vector>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/utils/leapwise/pathfinder.h"

namespace {

using leapwise::LeapwisePathfinder;
using leapwise::PreProcessGrid;
using leapwise_test::Cell;
using leapwise_test::Cells;
using leapwise_test::cellsOf;
using leapwise_test::drawnMap;
using leapwise_test::LogLines;

class Jps2Test : public ::testing::Test {
protected:
    // Rebuilds from the map up, since the grid is made over the map and the finder over the grid.
    // A finder's mode is lost here, so it has to be set after this call.
    void use(const std::vector<std::string>& rows) {
        map = drawnMap(rows);
        grid.emplace(map);
        finder.emplace(*grid, "JPS2", 0);
    }
    leapwise::PathResult path(int sx, int sy, int ex, int ey) { return finder->getPath(sx, sy, ex, ey); }

    // Declared in order of dependence: members are destroyed in reverse, so the finder goes before
    // the grid and the grid before the map. Cells changed in map after use() are seen by later
    // searches.
    leapwise::WalkabilityMap map;
    std::optional<PreProcessGrid> grid;
    std::optional<LeapwisePathfinder> finder;
};

TEST_F(Jps2Test, TheSameWalkableCellIsAPathOfOneNodeAtNoCost) {
    use({"...", "...", "..."});
    const auto result = path(1, 1, 1, 1);
    ASSERT_TRUE(result.path);
    EXPECT_EQ(cellsOf(*result.path), (Cells{{1, 1}}));
    EXPECT_EQ(result.cost, 0.0);
}

TEST_F(Jps2Test, ABlockedEndMovesToTheCellBelowAndThePathEndsOnIt) {
    use({".....",
         "..#..",
         "....."});
    const auto result = path(0, 1, 2, 1);
    ASSERT_TRUE(result.path);
    const Cells cells = cellsOf(*result.path);
    EXPECT_EQ(cells.front(), (Cell{0, 1}));
    // Start, the cell below the goal and the blocked goal itself make at least three, which also
    // keeps the index size - 2 in range.
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[cells.size() - 2], (Cell{2, 2}));
    EXPECT_EQ(cells.back(), (Cell{2, 1}));
    // The cost takes in the last step from (2, 2) down to the blocked (2, 1).
    EXPECT_DOUBLE_EQ(*result.cost, result.path->getLength());
}

TEST_F(Jps2Test, ABlockedStartMovesToTheNearestCellInTheFixedOrder) {
    use({"#######",
         "..#####",
         "#######"});
    const auto result = path(3, 1, 0, 1);
    ASSERT_TRUE(result.path);
    EXPECT_EQ(cellsOf(*result.path), (Cells{{3, 1}, {1, 1}, {0, 1}}));
    // Unlike at the goal, the link from a blocked start is free: (3, 1) to (1, 1) spans two cells,
    // yet only the step from (1, 1) to (0, 1) is counted.
    EXPECT_EQ(result.cost, 1.0);
}

TEST_F(Jps2Test, RelocationTriesBelowAboveRightLeftThenTheDiagonalsThenFurtherOut) {
    // Each case opens two cells around a blocked (3, 3); the first in the order wins.
    struct Case {
        Cell first, second;
    };
    // The cases form a chain: the second cell of one is mostly the first of the next, so each
    // compares neighbours in the order. With (3, 4) and (3, 2) open, the cell below wins; with (3,
    // 2) and (4, 3), the one above does.
    for (const Case& c : {Case{{3, 4}, {3, 2}}, Case{{3, 2}, {4, 3}}, Case{{4, 3}, {2, 3}}, Case{{2, 3}, {2, 4}},
                          Case{{2, 4}, {4, 2}}, Case{{4, 2}, {4, 4}}, Case{{4, 4}, {2, 2}}, Case{{2, 2}, {3, 5}},
                          Case{{3, 5}, {3, 1}}, Case{{1, 3}, {2, 5}}, Case{{2, 5}, {4, 1}}, Case{{4, 1}, {4, 5}},
                          Case{{1, 5}, {3, 6}}, Case{{3, 6}, {3, 0}}, Case{{6, 6}, {0, 0}}}) {
        std::vector<std::string> rows(7, std::string(7, '#'));
        // Rows are indexed by y, so the second number of a cell picks the string and the first the
        // character.
        rows[static_cast<std::size_t>(c.first.second)][static_cast<std::size_t>(c.first.first)] = '.';
        rows[static_cast<std::size_t>(c.second.second)][static_cast<std::size_t>(c.second.first)] = '.';
        use(rows);
        leapwise::Heap open;
        leapwise::TouchedNodes touched;
        const leapwise::Heuristic heuristic = leapwise::heuristics::manhattan;
        // relocateNode is called directly, without a search, so the chosen cell can be read even
        // though a walled-in cell leads nowhere.
        const leapwise::SearchRequest request{*grid, 0, true, false, heuristic, open, touched};
        const leapwise::Node& moved = leapwise::relocateNode(request, *grid->getNodeAt(3, 3));
        EXPECT_EQ((Cell{moved.x, moved.y}), c.first) << c.first.first << "," << c.first.second;
    }
}

TEST_F(Jps2Test, AStartWalledInIsThePathAloneAtNoCost) {
    use({".....",
         ".###.",
         ".#.#.",
         ".###.",
         "....."});
    // All eight neighbours of (2, 2) are blocked. The result still holds a path, so has_value()
    // alone doesn't tell that the goal was reached; compare the last node with it.
    const auto result = path(2, 2, 0, 0);
    ASSERT_TRUE(result.path);
    EXPECT_EQ(cellsOf(*result.path), (Cells{{2, 2}}));
    EXPECT_EQ(result.cost, 0.0);
}

TEST_F(Jps2Test, AGoalInAClosedRoomGivesThePathToTheClosestReachedNode) {
    use({"..........",
         "......####",
         "......#..#",
         "......#..#",
         "......####"});
    // The goal (8, 2) is walkable itself, so it isn't moved, but walls close the room on each
    // side.
    const auto result = path(0, 4, 8, 2);
    ASSERT_TRUE(result.path);
    const leapwise::Node* last = result.path->back();
    EXPECT_EQ(cellsOf(*result.path).front(), (Cell{0, 4}));
    EXPECT_NE((Cell{last->x, last->y}), (Cell{8, 2}));
    EXPECT_EQ(result.cost, last->f);
    // No node the search reached lies closer by g / 2 + h.
    for (const leapwise::Node* node : finder->touchedNodes()) {
        // Only nodes given an h can be compared. Ties are allowed, as several nodes may share the
        // lowest score.
        if (node->hasH) {
            EXPECT_GE(node->j, last->j) << node->x << "," << node->y;
        }
    }
}

TEST_F(Jps2Test, TheSameBlockedCellAsStartAndEndIsReachedAtOnceWithoutALoop) {
    use({".....",
         "..#..",
         "....."});
    LogLines log;
    // Both ends are one blocked node. Linking it to a moved start and a moved goal would make its
    // parent chain lead back to itself, hence the check that its parent stays null.
    const auto result = path(2, 1, 2, 1);
    ASSERT_TRUE(result.path);
    EXPECT_EQ(cellsOf(*result.path), (Cells{{2, 1}}));
    EXPECT_EQ(result.cost, 0.0);
    EXPECT_FALSE(log.contains("infinite loop"));
    EXPECT_EQ(grid->getNodeAt(2, 1)->parent, nullptr);
}

TEST_F(Jps2Test, APathOfFarMoreThanAHundredNodesIsFound) {
    // A corridor winding down the map, turning at every other row.
    std::vector<std::string> rows;
    for (int row = 0; row < 81; ++row) {
        // Even rows are open. Odd rows are walls with one gap, at x = 8 for row 1, x = 0 for row 3
        // and so on; row 79 has its gap at x = 0, directly above the goal.
        if (row % 2 == 0) {
            rows.emplace_back(9, '.');
        } else {
            std::string wall(9, '#');
            wall[(row / 2) % 2 == 0 ? 8 : 0] = '.';
            rows.push_back(wall);
        }
    }
    use(rows);
    LogLines log;
    const auto result = path(0, 0, 0, 80);
    ASSERT_TRUE(result.path);
    EXPECT_GT(result.path->size(), 100u);
    EXPECT_EQ(cellsOf(*result.path).back(), (Cell{0, 80}));
    EXPECT_FALSE(log.contains("infinite loop"));
    // The path holds only the nodes where runs end, so it is filled on a copy to see the cells
    // between them; a run through a wall would show only there.
    leapwise::Path filled = *result.path;
    filled.fill();
    for (const leapwise::Node* node : filled) EXPECT_TRUE(map.isWalkable(node->x, node->y));
}

TEST_F(Jps2Test, AGoalOnARunCachedAsADeadEndIsStillFound) {
    use({"........",
         "########",
         "........"});
    path(0, 0, 0, 2);  // out of reach: the run east along the top row is stored as a dead end
    ASSERT_TRUE(map.hasJumpPointCache());
    // The goal now lies in the middle of that stored run. Taking the cached dead end at its word
    // would pass over (5, 0), so the goal has to be looked for along the run as well.
    const auto result = path(0, 0, 5, 0);
    ASSERT_TRUE(result.path);
    EXPECT_EQ(cellsOf(*result.path), (Cells{{0, 0}, {5, 0}}));
    EXPECT_EQ(result.cost, 5.0);
}

TEST_F(Jps2Test, AWallBuiltOnACachedRunIsNotWalkedThrough) {
    use({"........",
         "........",
         "........"});
    // These two searches store runs along the top and bottom rows before column 4 is blocked from
    // top to bottom.
    ASSERT_TRUE(path(0, 0, 7, 0).path);
    path(0, 2, 7, 2);
    map.set(4, 0, 1);
    map.set(4, 1, 1);
    map.set(4, 2, 1);
    EXPECT_FALSE(map.hasJumpPointCache());
    const auto result = path(0, 0, 7, 0);
    ASSERT_TRUE(result.path);
    EXPECT_NE(cellsOf(*result.path).back(), (Cell{7, 0}));
    leapwise::Path filled = *result.path;
    filled.fill();
    // The start is at x = 0 and the wall at x = 4, so every cell walked must lie left of it,
    // though the runs stored earlier crossed that column.
    for (const leapwise::Node* node : filled) EXPECT_LT(node->x, 4);
    // Opening a cell must forget runs too: those stored while the wall stood end before it and
    // would hide the new gap.
    map.set(4, 1, 0);
    const auto reopened = path(0, 0, 7, 0);
    ASSERT_TRUE(reopened.path);
    EXPECT_EQ(cellsOf(*reopened.path).back(), (Cell{7, 0}));
}

// Four-way runs stop only where eight-way ones would, so a four-way search may end at its
// closest node short of a goal it could reach; its steps stay straight all the same.
TEST_F(Jps2Test, FourWayPathsNeverStepDiagonallyButAtTheLinks) {
    use({".........",
         "..###....",
         "....#..#.",
         ".#..#..#.",
         "......#.."});
    finder->setMode(leapwise::Mode::ORTHOGONAL);
    // All six ends are walkable, so no links to blocked cells occur and every step can be held to
    // the rule. A step may span many cells as long as x or y stays the same.
    for (const auto& [sx, sy, ex, ey] : std::vector<std::array<int, 4>>{{0, 0, 8, 4}, {0, 4, 8, 0}, {5, 4, 0, 2}}) {
        const auto result = path(sx, sy, ex, ey);
        ASSERT_TRUE(result.path);
        EXPECT_EQ(cellsOf(*result.path).front(), (Cell{sx, sy}));
        for (std::size_t i = 1; i < result.path->size(); ++i) {
            const leapwise::Node& a = *(*result.path)[i - 1];
            const leapwise::Node& b = *(*result.path)[i];
            EXPECT_TRUE(a.x == b.x || a.y == b.y) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        }
    }
}

}  // namespace
