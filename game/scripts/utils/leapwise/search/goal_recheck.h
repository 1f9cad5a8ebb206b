#pragma once
// A cached run result is goal-free: it says where the run leads when the goal does not lie on
// it. Before one is used, the present goal is checked against the stretch the run covers (for a
// diagonal run also the straight side runs that cross the goal's row or column); a goal found
// there replaces the stored result.
#include "scripts/utils/leapwise/search/jump_points.h"
#include "scripts/utils/leapwise/search/run_result.h"

namespace leapwise {

class GoalRecheck {
public:
    GoalRecheck(LeapwiseGrid& grid, int walkable, Node& goal)
        : grid_(grid), open_{grid, walkable}, goal_(goal) {}

    // The entry `stored` (nullptr: a dead end) of a run entering `cell` by the step (dx, dy).
    RunResult operator()(Node& cell, int dx, int dy, Node* stored) const;

private:
    // Every cell of the goal's row from column `from` to the goal's, both included, is walkable.
    bool rowOpenToGoal(int from) const;
    bool columnOpenToGoal(int from) const;
    // The cell of the diagonal run from `cell` over (reachX, reachY) whose side run meets the
    // goal, or nullptr.
    Node* diagonalToGoal(const Node& cell, int reachX, int reachY) const;
    Node* rowCrossing(const Node& cell, int reachX, int reachY) const;
    Node* columnCrossing(const Node& cell, int reachX, int reachY) const;

    LeapwiseGrid& grid_;
    Walkability open_;
    Node& goal_;
};

}  // namespace leapwise
