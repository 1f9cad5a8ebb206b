#pragma once
// Follows the runs of the cached jump point finder in loops (a diagonal run calls the two
// straight ones at each of its cells, nothing deeper), so no stack grows with the length of a
// run. A straight run skips, a word of bits at a time, the cells where it cannot end; the cell it
// stops at is judged cell by cell. Each run's goal-free result is stored on every node it passed,
// stamped with the cache's generation; a stored result is re-checked against the present goal
// before use.
#include <cstddef>
#include <cstdint>

#include "scripts/utils/leapwise/core/bit_line.h"
#include "scripts/utils/leapwise/core/jump_cache.h"
#include "scripts/utils/leapwise/core/packed_walkability.h"
#include "scripts/utils/leapwise/search/goal_recheck.h"

namespace leapwise {

class CachedJumper {
public:
    CachedJumper(LeapwiseGrid& grid, int walkable, std::uint32_t generation, Node& goal)
        : grid_(grid), open_(grid.packedWalkability(walkable)), cache_(grid.jumpCache()), generation_(generation),
          goal_(goal), recheck_(grid, walkable, goal) {}

    // The jump point that the run entering `cell` from the adjacent `from` leads to, or nullptr.
    Node* operator()(Node& cell, const Node& from);

private:
    RunResult straight(int x, int y, int dx, int dy);
    RunResult diagonal(int x, int y, int dx, int dy);
    // The row (alongX) or column a straight run moves along.
    RunLine lineOf(int x, int y, bool alongX, int slot) const;
    // The stored entry of a run entering (x, y) by (dx, dy), re-checked against the goal.
    RunResult storedResult(int x, int y, int dx, int dy, const CachedJump& entry) const;
    // Stores the result on the first `count` cells of the run from (x, y).
    void store(int x, int y, int dx, int dy, int count, const RunResult& result);

    LeapwiseGrid& grid_;
    const PackedWalkability& open_;
    JumpCacheStore& cache_;
    std::uint32_t generation_;
    Node& goal_;
    GoalRecheck recheck_;
};

}  // namespace leapwise
