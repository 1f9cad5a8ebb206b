/*
 * Checks a path's length and its two conversions: fill() adds the cells between distant nodes, and
 * filter() removes those that lie on a straight run.
 */
#include "scripts/utils/leapwise/core/path.h"

#include <gtest/gtest.h>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/utils/leapwise/grid.h"

namespace {

using leapwise::Path;
using leapwise_test::Cells;
using leapwise_test::cellsOf;

class PathTest : public ::testing::Test {
protected:
    Path pathThrough(const Cells& cells) {
        Path path(&grid);
        for (const auto& [x, y] : cells) path.push_back(grid.getNodeAt(x, y));
        return path;
    }

    // The map must stay declared before the grid, which is built from it; paths in turn use the
    // grid's nodes.
    leapwise::WalkabilityMap map{8, 8};
    leapwise::PreProcessGrid grid{map};
};

TEST_F(PathTest, LengthIsTheEuclideanSumOverConsecutiveNodes) {
    EXPECT_EQ(pathThrough({}).getLength(), 0);
    EXPECT_EQ(pathThrough({{2, 2}}).getLength(), 0);
    // The sum is 5 for the step (3, 4) plus 1 for the straight one.
    EXPECT_DOUBLE_EQ(pathThrough({{0, 0}, {3, 4}, {3, 5}}).getLength(), 6);
}

TEST_F(PathTest, FillMovesOneCellAtATimeDiagonallyFirst) {
    Path path = pathThrough({{0, 0}, {3, 1}, {3, 4}, {1, 6}});
    path.fill();
    EXPECT_EQ(cellsOf(path), (Cells{{0, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 5}, {1, 6}}));
}

TEST_F(PathTest, FilterKeepsTheStartTheTurnsAndTheEnd) {
    Path path = pathThrough({{0, 0}, {1, 0}, {2, 0}, {3, 1}});
    path.filter();
    // (1, 0) goes because the direction is the same before and after it; (2, 0) stays as the turn.
    EXPECT_EQ(cellsOf(path), (Cells{{0, 0}, {2, 0}, {3, 1}}));

    Path filled = pathThrough({{0, 0}, {4, 0}, {6, 2}});
    filled.fill();
    filled.filter();
    EXPECT_EQ(cellsOf(filled), (Cells{{0, 0}, {4, 0}, {6, 2}}));
}

TEST_F(PathTest, FillAndFilterLeaveShortPathsAlone) {
    for (const Cells& cells : {Cells{}, Cells{{1, 1}}, Cells{{1, 1}, {2, 2}}}) {
        Path path = pathThrough(cells);
        path.fill();
        path.filter();
        EXPECT_EQ(cellsOf(path), cells);
    }
}

}  // namespace
