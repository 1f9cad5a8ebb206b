/*
 * Adapts a stored run result to the present goal. The call operator follows a dead end up to its
 * blocked cell and a jump point only up to that point. Diagonal runs go through diagonalToGoal,
 * which finds the cell where a side run turns off to the goal.
 */
#include "scripts/utils/leapwise/search/goal_recheck.h"

#include <algorithm>
#include <cstdlib>

namespace leapwise {

namespace {

bool between(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

bool GoalRecheck::rowOpenToGoal(int from) const {
    const int lo = std::min(from, goal_.x);
    const int hi = std::max(from, goal_.x);
    for (int x = lo; x <= hi; ++x) {
        if (!open_(x, goal_.y)) return false;
    }
    return true;
}

bool GoalRecheck::columnOpenToGoal(int from) const {
    const int lo = std::min(from, goal_.y);
    const int hi = std::max(from, goal_.y);
    for (int y = lo; y <= hi; ++y) {
        if (!open_(goal_.x, y)) return false;
    }
    return true;
}

Node* GoalRecheck::rowCrossing(const Node& cell, int reachX, int reachY) const {
    if (!between(goal_.y, cell.y, cell.y + reachY) || (reachX >= 0) != (goal_.x >= cell.x)) return nullptr;
    // A diagonal changes x and y equally, so the rows to go give the column. From (2, 2) over (4,
    // 4) to a goal at (9, 5), it is 2 + 3 = 5.
    const int column = reachX == reachY ? cell.x + (goal_.y - cell.y) : cell.x - (goal_.y - cell.y);
    return rowOpenToGoal(column) ? grid_.getNodeAt(column, goal_.y) : nullptr;
}

Node* GoalRecheck::columnCrossing(const Node& cell, int reachX, int reachY) const {
    if (!between(goal_.x, cell.x, cell.x + reachX) || (reachY >= 0) != (goal_.y >= cell.y)) return nullptr;
    const int row = reachX == reachY ? cell.y + (goal_.x - cell.x) : cell.y - (goal_.x - cell.x);
    return columnOpenToGoal(row) ? grid_.getNodeAt(goal_.x, row) : nullptr;
}

Node* GoalRecheck::diagonalToGoal(const Node& cell, int reachX, int reachY) const {
    // The side run met first along the diagonal decides.
    if (std::abs(cell.x - goal_.x) < std::abs(cell.y - goal_.y)) {
        if (Node* found = columnCrossing(cell, reachX, reachY)) return found;
        return rowCrossing(cell, reachX, reachY);
    }
    if (Node* found = rowCrossing(cell, reachX, reachY)) return found;
    return columnCrossing(cell, reachX, reachY);
}

RunResult GoalRecheck::operator()(Node& cell, int dx, int dy, Node* stored) const {
    if (!stored) {
        if (dx != 0 && dy != 0) {
            // The reach ends on the first blocked cell. A crossing there still fails, because the
            // row and column scans test their starting cell too.
            int reach = 0;
            while (open_(cell.x + reach * dx, cell.y + reach * dy)) ++reach;
            if (Node* found = diagonalToGoal(cell, reach * dx, reach * dy)) return RunResult::jumpPoint(found, true);
            return RunResult::deadEndResult();
        }
        const int fromX = cell.x - dx;
        const int fromY = cell.y - dy;
        // The cell before the entry tells ahead from behind: entering y = 4 from 3, a goal at 8 is
        // ahead, one at 2 is not. On a horizontal run fromY equals cell.y, so this test fails and
        // the row is tried.
        if (cell.x == goal_.x && !between(fromY, cell.y, goal_.y)) {
            if (columnOpenToGoal(cell.y)) return RunResult::jumpPoint(&goal_, true);
        } else if (cell.y == goal_.y && !between(fromX, cell.x, goal_.x)) {
            if (rowOpenToGoal(cell.x)) return RunResult::jumpPoint(&goal_, true);
        }
        return RunResult::deadEndResult();
    }
    if (stored->x != cell.x && stored->y != cell.y) {
        Node* found = diagonalToGoal(cell, stored->x - cell.x, stored->y - cell.y);
        // When the crossing is the stored point itself, the result holds without the goal and
        // stays unflagged.
        if (found && found != stored) return RunResult::jumpPoint(found, true);
        return RunResult::jumpPoint(stored);
    }
    // No cells are scanned here, since the run already passed through them to reach the stored
    // point.
    const bool goalOnRun = cell.x != stored->x
                               ? cell.y == goal_.y && between(goal_.x, cell.x, stored->x)
                               : cell.x == goal_.x && between(goal_.y, cell.y, stored->y);
    if (goalOnRun) return RunResult::jumpPoint(&goal_, true);
    return RunResult::jumpPoint(stored);
}

}  // namespace leapwise
