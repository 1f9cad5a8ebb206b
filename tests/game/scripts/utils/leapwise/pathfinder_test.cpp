/*
 * Runs the finders through the public pathfinder on small drawn maps. A search first checks both
 * end cells, then clears the nodes touched by the previous search, and finally follows the parent
 * links back from the goal to build the path. Because that state lives in the grid's nodes, tests
 * make a new grid for each finder or look at the nodes directly.
 */
#include "scripts/utils/leapwise/pathfinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/components/assertion.h"

namespace {

using leapwise::LeapwisePathfinder;
using leapwise::PreProcessGrid;
using leapwise_test::Cells;
using leapwise_test::cellsOf;
using leapwise_test::drawnMap;
using leapwise_test::LogLines;

const std::vector<std::string> WALLED{
    "........",
    "..####..",
    ".....#..",
    "####.#..",
    "........",
};

TEST(LeapwisePathfinder, StartsWithAstarDiagonalMovesAndManhattan) {
    auto map = drawnMap(WALLED);
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid);
    EXPECT_EQ(finder.getFinder(), "ASTAR");
    EXPECT_EQ(finder.getMode(), leapwise::Mode::DIAGONAL);
    EXPECT_EQ(finder.getHeuristic()(3, -4), 7);
    EXPECT_EQ(finder.getWalkable(), 0);
    EXPECT_EQ(&finder.getGrid(), &grid);
    // An empty name is accepted without an error, and the finder is still ASTAR.
    finder.setFinder("");
    EXPECT_EQ(finder.getFinder(), "ASTAR");
    EXPECT_EQ(LeapwisePathfinder::getFinders(),
              (std::vector<std::string_view>{"ASTAR", "DIJKSTRA", "BFS", "DFS", "JPS", "JPS2"}));
    EXPECT_EQ(LeapwisePathfinder::getHeuristics().size(), 4u);
}

TEST(LeapwisePathfinder, RefusesUnknownFindersAndHeuristics) {
    auto map = drawnMap(WALLED);
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "JPS2");
    // A call that returns normally is recorded as a failure; an exception of another type is not
    // caught here.
    const auto expectAssertion = [](const auto& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "expected " << message;
        } catch (const components::AssertionError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    expectAssertion([&] { finder.setFinder("JPS3"); }, "Not a valid finder name!");
    expectAssertion([&] { finder.setHeuristic("OCTILE"); }, "Not a valid heuristic!");
    expectAssertion([&] { finder.setHeuristic(leapwise::Heuristic{}); }, "Not a valid heuristic!");
    expectAssertion([&] { LeapwisePathfinder(grid, "NONE"); }, "Not a valid finder name!");
    // A refused name leaves the finder chosen before in place.
    EXPECT_EQ(finder.getFinder(), "JPS2");
}

TEST(LeapwisePathfinder, ACellOutsideTheGridWarnsAndGivesNeitherPathNorCost) {
    auto map = drawnMap(WALLED);
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "JPS2");
    {
        // The block limits the collector's life, so the second search starts with an empty list of
        // lines.
        LogLines log;
        const auto result = finder.getPath(-1, 0, 99, 99);
        EXPECT_FALSE(result.path);
        EXPECT_FALSE(result.cost);
        EXPECT_TRUE(log.contains("Invalid or unreachable start location [-1, 0]"));
        // The end (99, 99) is outside as well, but the search gives up at the start cell and warns
        // only once.
        EXPECT_FALSE(log.contains("end location"));
    }
    {
        LogLines log;
        // The map is 8 wide, so x = 8 is the first column outside.
        const auto result = finder.getPath(0, 0, 8, 4);
        EXPECT_FALSE(result.path);
        EXPECT_FALSE(result.cost);
        EXPECT_TRUE(log.contains("Invalid or unreachable end location [8, 4]"));
    }
}

// Every step of a path moves to a walkable cell next to the last one, or runs straight or
// diagonally over walkable cells between jump points.
bool walkableAlong(leapwise::WalkabilityMap& map, const leapwise::Path& path) {
    // Works on a copy, because the caller still compares the unfilled path's length and cost.
    leapwise::Path filled = path;
    filled.fill();
    for (const leapwise::Node* node : filled) {
        if (!map.isWalkable(node->x, node->y)) return false;
    }
    return true;
}

TEST(LeapwisePathfinder, EveryFinderReachesTheGoalAroundTheWalls) {
    auto map = drawnMap(WALLED);
    // Five straight steps lead to (5, 4), two diagonal ones to (7, 2) and two straight ones up to
    // (7, 0).
    const double optimal = 7 + 2 * std::sqrt(2.0);  // through (5, 4), the only way round
    for (const std::string_view name : LeapwisePathfinder::getFinders()) {
        PreProcessGrid grid(map);
        LeapwisePathfinder finder(grid, name);
        const auto result = finder.getPath(0, 4, 7, 0);
        ASSERT_TRUE(result.path) << name;
        EXPECT_EQ(cellsOf(*result.path).front(), (leapwise_test::Cell{0, 4})) << name;
        EXPECT_EQ(cellsOf(*result.path).back(), (leapwise_test::Cell{7, 0})) << name;
        EXPECT_TRUE(walkableAlong(map, *result.path)) << name;
        ASSERT_TRUE(result.cost) << name;
        EXPECT_DOUBLE_EQ(*result.cost, result.path->getLength()) << name;
        // The shortest path is demanded only here. ASTAR, for one, uses the Manhattan distance by
        // default, which counts a diagonal step as 2 although it costs about 1.41, so it may
        // settle for a longer path.
        if (name == "DIJKSTRA") {
            EXPECT_DOUBLE_EQ(*result.cost, optimal);
        }
        EXPECT_EQ(finder.lastPathCost(), result.cost) << name;
    }
}

TEST(LeapwisePathfinder, FindersOtherThanJps2GiveNothingForAGoalOutOfReach) {
    auto map = drawnMap({"..#..", "..#..", "..#.."});
    for (const std::string_view name : {"ASTAR", "DIJKSTRA", "BFS", "DFS"}) {
        PreProcessGrid grid(map);
        LeapwisePathfinder finder(grid, name);
        const auto result = finder.getPath(0, 0, 4, 2);
        EXPECT_FALSE(result.path) << name;
        // An unreachable goal gives a cost of 0, whereas a cell outside the grid gives no cost at
        // all.
        EXPECT_EQ(result.cost, 0.0) << name;
    }
}

TEST(LeapwisePathfinder, ResetsOnlyWhatTheLastSearchTouched) {
    auto map = drawnMap(WALLED);
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "ASTAR");
    finder.getPath(0, 4, 7, 0);
    // This cell lies next to the first start, so the first search opens it. The second search is
    // one step at the far side and does not come back to it, so the cleared state seen below is
    // the work of the reset.
    leapwise::Node* far = grid.getNodeAt(1, 4);
    ASSERT_TRUE(far->touched);
    ASSERT_TRUE(far->opened);
    grid.getNodeAt(2, 1)->g = 42;  // a wall, never touched: left alone by the reset
    finder.getPath(7, 1, 7, 2);
    EXPECT_FALSE(far->opened);
    EXPECT_FALSE(far->touched);
    EXPECT_EQ(far->parent, nullptr);
    EXPECT_EQ(grid.getNodeAt(2, 1)->g, 42);
}

TEST(LeapwisePathfinder, TracingARealLoopOfParentsWarnsAndGivesNoPath) {
    auto map = drawnMap({"...", "..."});
    PreProcessGrid grid(map);
    LeapwisePathfinder finder(grid, "JPS2");
    leapwise::Node& a = *grid.getNodeAt(0, 0);
    leapwise::Node& b = *grid.getNodeAt(1, 0);
    leapwise::Node& c = *grid.getNodeAt(2, 1);
    // From c the parents run b, a, b, a and so on without end. The trace has to notice this
    // instead of looping or growing the path forever.
    c.parent = &b;
    b.parent = &a;
    a.parent = &b;
    c.f = 3;
    c.hasF = true;
    LogLines log;
    const auto result = finder.traceBackPath(c, a);
    EXPECT_FALSE(result.path);
    // The cost comes from the goal's f, so it is reported even though there is no path; callers
    // must check the path itself.
    EXPECT_EQ(result.cost, 3.0);
    EXPECT_TRUE(log.contains("An infinite loop in pathing was found."));
}

}  // namespace
