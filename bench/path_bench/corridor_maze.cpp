/*
 * Carves a maze with a depth-first walk over coarse cells, and draws random start and goal pairs
 * on a map. The walk keeps its route on an explicit stack, so a large maze does not deepen the
 * call stack. Each function seeds its own generator, so equal arguments give equal results with
 * the same standard library.
 */
#include "corridor_maze.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace path_bench {

// Width and height must each be at least corridor + 2, or there is no cell (0, 0) to start from.
// With width 512 and corridor 3, the period is 4 and 511 / 4 gives 127 columns; the last open x is
// 507 and the rest stays wall.
leapwise::WalkabilityMap corridorMaze(int width, int height, int corridor, std::uint32_t seed) {
    leapwise::WalkabilityMap map(width, height, 1);
    const int period = corridor + 1;
    const int columns = (width - 1) / period;
    const int rows = (height - 1) / period;
    // Maze cell (cx, cy) is the open square whose top-left cell is (1 + cx * period, 1 + cy * period).
    const auto carve = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) map.set(x, y, 0);
    };
    std::vector<char> visited(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    const auto at = [columns](int cx, int cy) { return static_cast<std::size_t>(cy) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(cx); };
    std::mt19937 random(seed);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    visited[at(0, 0)] = 1;
    carve(1, 1, corridor, corridor);
    static constexpr std::array<std::array<int, 2>, 4> STEPS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        std::array<int, 4> open{};
        int choices = 0;
        for (int s = 0; s < 4; ++s) {
            const int nx = cx + STEPS[static_cast<std::size_t>(s)][0];
            const int ny = cy + STEPS[static_cast<std::size_t>(s)][1];
            if (nx >= 0 && ny >= 0 && nx < columns && ny < rows && !visited[at(nx, ny)]) open[static_cast<std::size_t>(choices++)] = s;
        }
        // At a dead end the walk steps back to the previous cell, which may still have unvisited
        // neighbours.
        if (choices == 0) {
            stack.pop_back();
            continue;
        }
        const auto& step = STEPS[static_cast<std::size_t>(open[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, choices - 1)(random))])];
        const int nx = cx + step[0];
        const int ny = cy + step[1];
        visited[at(nx, ny)] = 1;
        // The new square and the wall cell between it and the present one.
        const int left = 1 + std::min(cx, nx) * period;
        const int top = 1 + std::min(cy, ny) * period;
        // From (0, 0) to (1, 0) with corridor 3 this opens x = 1 to 7: the old square, the wall at
        // 4 and the new square.
        carve(left, top, step[0] != 0 ? 2 * corridor + 1 : corridor, step[1] != 0 ? 2 * corridor + 1 : corridor);
        stack.emplace_back(nx, ny);
    }
    return map;
}

std::vector<Problem> randomProblems(const leapwise::WalkabilityMap& map, int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> column(0, map.width() - 1);
    std::uniform_int_distribution<int> row(0, map.height() - 1);
    // Draws again until it hits an open cell, so the map must have one. Start and goal may
    // coincide.
    const auto openCell = [&] {
        for (;;) {
            const int x = column(random);
            const int y = row(random);
            if (map.isWalkable(x, y)) return std::pair{x, y};
        }
    };
    std::vector<Problem> problems;
    for (int i = 0; i < count; ++i) {
        const auto [sx, sy] = openCell();
        const auto [gx, gy] = openCell();
        problems.push_back({sx, sy, gx, gy, std::nullopt});
    }
    return problems;
}

}  // namespace path_bench
