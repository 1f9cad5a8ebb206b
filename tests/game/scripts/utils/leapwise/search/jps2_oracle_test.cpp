// The cached finder against itself without a cache: on seeded random maps that change between
// searches, a search with the cache kept must give exactly the path and cost of one that starts
// with an empty cache. And a search that starts and ends on walkable cells reaches its goal
// exactly when a breadth-first search over the grid's neighbours does.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/utils/leapwise/pathfinder.h"

namespace {

using leapwise::LeapwisePathfinder;
using leapwise::PreProcessGrid;
using leapwise::WalkabilityMap;
using leapwise_test::cellsOf;

struct Oracle {
    Oracle(int width, int height, std::uint32_t seed) : cached(width, height), fresh(width, height), random(seed) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) setBoth(x, y, blockedDraw() ? 1 : 0);
        }
    }

    bool blockedDraw() { return std::uniform_int_distribution<int>(0, 99)(random) < 28; }
    int coordinate(int size) { return std::uniform_int_distribution<int>(0, size - 1)(random); }

    void setBoth(int x, int y, int value) {
        cached.set(x, y, value);
        fresh.set(x, y, value);
    }

    // Some changes flip cells (dropping the cache), others only add a blocker to a blocked cell.
    void change() {
        for (int i = 0; i < 3; ++i) {
            const int x = coordinate(cached.width());
            const int y = coordinate(cached.height());
            const int value = cached.get(x, y);
            if (value != 0 && i == 0) {
                setBoth(x, y, value + 1);
            } else {
                setBoth(x, y, value == 0 ? 1 : 0);
            }
        }
    }

    WalkabilityMap cached;
    WalkabilityMap fresh;
    std::mt19937 random;
};

void runOracle(leapwise::Mode mode, std::uint32_t seed) {
    Oracle oracle(23, 17, seed);
    PreProcessGrid cachedGrid(oracle.cached);
    PreProcessGrid freshGrid(oracle.fresh);
    LeapwisePathfinder cachedFinder(cachedGrid, "JPS2", 0);
    LeapwisePathfinder freshFinder(freshGrid, "JPS2", 0);
    PreProcessGrid bfsGrid(oracle.cached);
    LeapwisePathfinder bfs(bfsGrid, "BFS", 0);
    cachedFinder.setMode(mode);
    freshFinder.setMode(mode);
    bfs.setMode(mode);
    int reached = 0;
    for (int search = 0; search < 400; ++search) {
        if (search % 25 == 24) oracle.change();
        const int sx = oracle.coordinate(23), sy = oracle.coordinate(17);
        const int ex = oracle.coordinate(23), ey = oracle.coordinate(17);
        oracle.fresh.dropJumpPointCache();
        const auto withCache = cachedFinder.getPath(sx, sy, ex, ey);
        const auto withoutCache = freshFinder.getPath(sx, sy, ex, ey);
        ASSERT_EQ(withCache.path.has_value(), withoutCache.path.has_value()) << "search " << search;
        ASSERT_TRUE(withCache.path) << "search " << search;
        ASSERT_EQ(cellsOf(*withCache.path), cellsOf(*withoutCache.path))
            << "seed " << seed << " search " << search << " from " << sx << "," << sy << " to " << ex << "," << ey;
        ASSERT_EQ(withCache.cost, withoutCache.cost) << "search " << search;

        if (mode == leapwise::Mode::DIAGONAL && oracle.cached.isWalkable(sx, sy) && oracle.cached.isWalkable(ex, ey)) {
            const bool found = bfs.getPath(sx, sy, ex, ey).path.has_value();
            const leapwise::Node* last = withCache.path->back();
            EXPECT_EQ(found, last->x == ex && last->y == ey) << "search " << search;
            reached += found ? 1 : 0;
        }
    }
    if (mode == leapwise::Mode::DIAGONAL) {
        EXPECT_GT(reached, 50);
    }
}

TEST(Jps2Oracle, TheCacheNeverChangesAnEightWayResult) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) runOracle(leapwise::Mode::DIAGONAL, seed);
}

TEST(Jps2Oracle, TheCacheNeverChangesAFourWayResult) {
    for (const std::uint32_t seed : {11u, 12u, 13u}) runOracle(leapwise::Mode::ORTHOGONAL, seed);
}

}  // namespace
