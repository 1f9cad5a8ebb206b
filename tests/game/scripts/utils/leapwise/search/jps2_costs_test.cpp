// The game's finder against a plain A* on a table of maps: with an admissible heuristic both
// find optimal paths, so every problem must cost the same to both, whether the jump cache
// starts empty or holds the runs of every other problem on the map.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/utils/leapwise/pathfinder.h"

namespace {

using leapwise::LeapwisePathfinder;
using leapwise::PreProcessGrid;
using leapwise::WalkabilityMap;

struct Problem {
    int sx, sy, ex, ey;
};

struct CostCase {
    const char* what;
    std::vector<std::string> rows;
};

// Problems between walkable cells, drawn with a fixed seed.
std::vector<Problem> problemsOn(const WalkabilityMap& map, int count) {
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> open;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.isWalkable(x, y)) open.emplace_back(x, y);
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    std::vector<Problem> problems;
    for (int i = 0; i < count; ++i) {
        const auto [sx, sy] = open[pick(random)];
        const auto [ex, ey] = open[pick(random)];
        problems.push_back({sx, sy, ex, ey});
    }
    return problems;
}

// -1 when the goal was not reached (the game's finder then ends next to it).
double costOf(LeapwisePathfinder& finder, const Problem& p) {
    const leapwise::PathResult result = finder.getPath(p.sx, p.sy, p.ex, p.ey);
    if (!result.path || result.path->empty()) return -1;
    const leapwise::Node* last = result.path->back();
    return last->x == p.ex && last->y == p.ey ? *result.cost : -1;
}

TEST(Jps2Costs, EveryProblemCostsWhatThePlainAStarFinds) {
    const CostCase cases[] = {
        {"rooms joined by doors", {"....#.....#.....", "....#.....#.....", "..........#.....", "....#...........",
                                   "#.###.#####.##.#", "....#.....#.....", "....#.....#.....", "..........#.....",
                                   "....#...........", "....#.....#....."}},
        {"corridors", {"................", ".##############.", ".#............#.", ".#.##########.#.", ".#.#........#.#.",
                       ".#.#.######.#.#.", "...#......#...#.", "####.####.####..", "................"}},
        {"diagonal gaps and pillars", {"..#.....#.......", ".#.#.#.#.#.#.#..", "#...#...#...#...", ".#.#.#.#.#.#.#.#",
                                        "..#.....#.....#.", "........#.......", ".#.#.#.#.#.#.#..", "#...#...#...#..."}},
        {"walled off halves", {"......#.........", "......#.........", "......#.........", "......#........."}},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.what);
        WalkabilityMap map = leapwise_test::drawnMap(c.rows);
        PreProcessGrid jpsGrid(map);
        PreProcessGrid astarGrid(map);
        LeapwisePathfinder jps2(jpsGrid, "JPS2", 0);
        LeapwisePathfinder astar(astarGrid, "ASTAR", 0);
        jps2.setHeuristic("CARDINTCARD");
        astar.setHeuristic("CARDINTCARD");
        const std::vector<Problem> problems = problemsOn(map, 60);
        std::vector<double> cold;
        for (const Problem& p : problems) {
            map.dropJumpPointCache();
            cold.push_back(costOf(jps2, p));
        }
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const Problem& p = problems[i];
            SCOPED_TRACE(std::to_string(p.sx) + "," + std::to_string(p.sy) + " to " + std::to_string(p.ex) + "," + std::to_string(p.ey));
            const double optimal = costOf(astar, p);
            EXPECT_NEAR(cold[i], optimal, 1e-9) << "cold cache";
            EXPECT_NEAR(costOf(jps2, p), optimal, 1e-9) << "warm cache";
        }
    }
}

}  // namespace
