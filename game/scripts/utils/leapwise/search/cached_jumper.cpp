#include "scripts/utils/leapwise/search/cached_jumper.h"

namespace leapwise {

Node* CachedJumper::operator()(Node& cell, const Node& from) {
    const int dx = cell.x - from.x;
    const int dy = cell.y - from.y;
    return (dx != 0 && dy != 0 ? diagonal(cell.x, cell.y, dx, dy) : straight(cell.x, cell.y, dx, dy)).point;
}

// A run ends at the grid's edge or the goal (nothing stored on that cell), at a stored result
// (re-checked, nothing stored on that cell), or at a blocked cell or a jump point (stored there
// too). The cells before the end store the run's result.
RunResult CachedJumper::straight(int x, int y, int dx, int dy) {
    RunResult result;
    int stored = 0;
    for (int step = 0;; ++step) {
        const int cx = x + step * dx;
        const int cy = y + step * dy;
        stored = step;
        Node* cell = grid_.getNodeAt(cx, cy);
        if (!cell) {
            result = RunResult::deadEndResult();
            break;
        }
        if (cell == &goal_) {
            result = RunResult::jumpPoint(cell, true);
            break;
        }
        if (const auto entry = cache_.find(*cell, dx, dy)) {
            result = recheck_(*cell, dx, dy, *entry);
            break;
        }
        stored = step + 1;
        if (!open_(cx, cy)) {
            result = RunResult::deadEndResult();
            break;
        }
        if (forcedStraight(open_, cx, cy, dx, dy)) {
            result = RunResult::jumpPoint(cell);
            break;
        }
    }
    store(x, y, dx, dy, stored, result);
    return result;
}

RunResult CachedJumper::diagonal(int x, int y, int dx, int dy) {
    RunResult result;
    int stored = 0;
    for (int step = 0;; ++step) {
        const int cx = x + step * dx;
        const int cy = y + step * dy;
        stored = step;
        Node* cell = grid_.getNodeAt(cx, cy);
        if (!cell) {
            result = RunResult::deadEndResult();
            break;
        }
        if (cell == &goal_) {
            result = RunResult::jumpPoint(cell, true);
            break;
        }
        if (const auto entry = cache_.find(*cell, dx, dy)) {
            result = recheck_(*cell, dx, dy, *entry);
            break;
        }
        stored = step + 1;
        if (!open_(cx, cy)) {
            result = RunResult::deadEndResult();
            break;
        }
        if (forcedDiagonal(open_, cx, cy, dx, dy)) {
            result = RunResult::jumpPoint(cell);
            break;
        }
        RunResult side = straight(cx + dx, cy, dx, 0);
        if (!side.point) side = straight(cx, cy + dy, 0, dy);
        if (side.point) {
            result = RunResult::jumpPoint(cell, side.goalDependent || side.point == &goal_);
            break;
        }
        if (!open_(cx + dx, cy) && !open_(cx, cy + dy)) {
            // Squeezed between two blocked cells: no result, and none to store.
            result = RunResult::nowhere();
            break;
        }
    }
    store(x, y, dx, dy, stored, result);
    return result;
}

void CachedJumper::store(int x, int y, int dx, int dy, int count, const RunResult& result) {
    if (result.goalDependent || result.point == &goal_) return;
    if (!result.point && !result.deadEnd) return;
    for (int step = 0; step < count; ++step) {
        cache_.store(*grid_.getNodeAt(x + step * dx, y + step * dy), dx, dy, result.point);
    }
}

}  // namespace leapwise
