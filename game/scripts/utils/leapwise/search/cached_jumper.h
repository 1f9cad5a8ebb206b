#pragma once
// Follows the runs of the cached jump point finder one cell at a time in a loop (a diagonal run
// calls the two straight ones at each of its cells, nothing deeper), so no stack grows with the
// length of a run. Each run's goal-free result is stored on every node it passed, stamped with
// the cache's generation; a stored result is re-checked against the present goal before use.
#include <cstddef>
#include <cstdint>

#include "scripts/utils/leapwise/core/jump_cache.h"
#include "scripts/utils/leapwise/search/goal_recheck.h"

namespace leapwise {

class CachedJumper {
public:
    CachedJumper(LeapwiseGrid& grid, int walkable, std::uint32_t generation, Node& goal)
        : grid_(grid), open_{grid, walkable}, cache_(grid.jumpCache()), generation_(generation),
          goal_(goal), recheck_(grid, walkable, goal) {}

    // The jump point that the run entering `cell` from the adjacent `from` leads to, or nullptr.
    Node* operator()(Node& cell, const Node& from);

private:
    RunResult straight(int x, int y, int dx, int dy);
    RunResult diagonal(int x, int y, int dx, int dy);
    // Stores the result on the first `count` cells of the run from (x, y).
    void store(int x, int y, int dx, int dy, int count, const RunResult& result);

    LeapwiseGrid& grid_;
    Walkability open_;
    JumpCacheStore& cache_;
    std::uint32_t generation_;
    Node& goal_;
    GoalRecheck recheck_;
};

}  // namespace leapwise
