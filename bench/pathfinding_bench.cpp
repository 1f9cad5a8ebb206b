// Path searches on a grid of a level's size (60 by 40 tiles: 122 by 82 collision tiles) with
// seeded walls and pillars: the game's JPS2 with its jump cache warm (as between map changes) and
// cold (right after one), and the ASTAR finder on the same problems. Each iteration is one search,
// the problems taken in turn.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "scripts/utils/leapwise/grid.h"
#include "scripts/utils/leapwise/pathfinder.h"

namespace {

constexpr int WIDTH = 122;
constexpr int HEIGHT = 82;

leapwise::WalkabilityMap levelMap() {
    leapwise::WalkabilityMap map(WIDTH, HEIGHT);
    std::mt19937 random(20);
    std::uniform_int_distribution<int> x(0, WIDTH - 1), y(0, HEIGHT - 1), length(4, 30), coin(0, 1);
    for (int wall = 0; wall < 60; ++wall) {
        const int wx = x(random), wy = y(random), n = length(random);
        const bool across = coin(random) == 1;
        for (int i = 0; i < n; ++i) {
            const int cx = across ? wx + i : wx, cy = across ? wy : wy + i;
            if (map.contains(cx, cy)) map.set(cx, cy, 1);
        }
    }
    return map;
}

std::vector<std::array<int, 4>> problems(const leapwise::WalkabilityMap& map) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, WIDTH - 1), y(0, HEIGHT - 1);
    std::vector<std::array<int, 4>> result;
    while (result.size() < 64) {
        const std::array<int, 4> p{x(random), y(random), x(random), y(random)};
        if (map.isWalkable(p[0], p[1]) && map.isWalkable(p[2], p[3])) result.push_back(p);
    }
    return result;
}

void runSearches(benchmark::State& state, const char* finderName, bool coldCache) {
    leapwise::WalkabilityMap map = levelMap();
    leapwise::PreProcessGrid grid(map);
    leapwise::LeapwisePathfinder finder(grid, finderName, 0);
    const auto list = problems(map);
    for (const auto& p : list) finder.getPath(p[0], p[1], p[2], p[3]);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& p = list[next++ % list.size()];
        if (coldCache) map.dropJumpPointCache();
        benchmark::DoNotOptimize(finder.getPath(p[0], p[1], p[2], p[3]));
    }
}

void BM_Jps2WarmCache(benchmark::State& state) { runSearches(state, "JPS2", false); }
BENCHMARK(BM_Jps2WarmCache);

void BM_Jps2ColdCache(benchmark::State& state) { runSearches(state, "JPS2", true); }
BENCHMARK(BM_Jps2ColdCache);

void BM_Astar(benchmark::State& state) { runSearches(state, "ASTAR", false); }
BENCHMARK(BM_Astar);

}  // namespace
