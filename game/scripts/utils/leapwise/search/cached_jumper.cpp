/*
 * Follows a move from cell to cell until it meets a jump point, the goal or a dead end, and stores
 * the outcome for the cells it passed so that later runs can stop early. Diagonal runs send
 * straight runs out to both sides at the cells they cross, and these fill the cache too. Outcomes
 * that depend on the goal are not stored, and stored ones go through recheck_ before they are
 * used.
 */
#include "scripts/utils/leapwise/search/cached_jumper.h"

namespace leapwise {

// The two cells must be distinct neighbours, as their difference serves as the step of the run:
// from (3, 3) to (4, 3) it goes right by (1, 0).
Node* CachedJumper::operator()(Node& cell, const Node& from) {
    const int dx = cell.x - from.x;
    const int dy = cell.y - from.y;
    return (dx != 0 && dy != 0 ? diagonal(cell.x, cell.y, dx, dy) : straight(cell.x, cell.y, dx, dy)).point;
}

RunLine CachedJumper::lineOf(int x, int y, bool alongX, int slot) const {
    if (alongX) {
        return {open_.row(y), open_.row(y + 1), open_.row(y - 1), cache_.storedOnLine(slot, y, generation_),
                grid_.getWidth(), open_.rowWords()};
    }
    return {open_.column(x), open_.column(x + 1), open_.column(x - 1), cache_.storedOnLine(slot, x, generation_),
            grid_.getHeight(), open_.columnWords()};
}

// The run's meeting point with the entry, not its first cell, is what recheck_ gets. A stored dead
// end is passed as a null point and is checked like the rest.
RunResult CachedJumper::storedResult(int x, int y, int dx, int dy, const CachedJump& entry) const {
    Node* point = entry.deadEnd ? nullptr : grid_.getNodeAt(entry.x, entry.y);
    return recheck_(*grid_.getNodeAt(x, y), dx, dy, point);
}

// A run ends at the grid's edge or the goal (nothing stored on that cell), at a stored result
// (re-checked, nothing stored on that cell), or at a blocked cell or a jump point (stored there
// too). The cells before the end store the run's result.
RunResult CachedJumper::straight(int x, int y, int dx, int dy) {
    // Diagonal runs ask for side cells that may lie just outside the grid; those end here with
    // nothing stored.
    if (!grid_.contains(x, y)) return RunResult::deadEndResult();
    const int slot = JumpCacheStore::slotOf(dx, dy);
    const bool alongX = dy == 0;
    const int step = alongX ? dx : dy;
    const int from = alongX ? x : y;
    const RunLine line = lineOf(x, y, alongX, slot);
    // The goal counts only when it lies on this line: with the goal at (7, 3), a run along row 3
    // gets 7 and one along row 4 gets -1. The grid test in the loop comes first, so -1 never
    // matches a cell.
    const int goal = alongX ? (goal_.y == y ? goal_.x : -1) : (goal_.x == x ? goal_.y : -1);
    RunResult result;
    int stored = 0;
    // Lines count bits from the cell before the grid.
    for (int at = from;; at += step) {
        at = firstPossibleEnd(line, at + 1, step, goal < 0 ? -1 : goal + 1) - 1;
        const int cx = alongX ? at : x;
        const int cy = alongX ? y : at;
        // Counts the cells before this one in either direction: from 4 to 9, or from 9 back to 4,
        // gives 5. Ends that also store on their own cell add one further down.
        stored = (at - from) * step;
        if (!grid_.contains(cx, cy)) {
            result = RunResult::deadEndResult();
            break;
        }
        // Tested before the cache, so the goal ends the run whatever is stored for its cell.
        if (at == goal) {
            result = RunResult::jumpPoint(&goal_, true);
            break;
        }
        if (const auto entry = cache_.find(cx, cy, slot, generation_)) {
            result = storedResult(cx, cy, dx, dy, *entry);
            break;
        }
        ++stored;
        if (!open_(cx, cy)) {
            result = RunResult::deadEndResult();
            break;
        }
        if (forcedStraight(open_, cx, cy, dx, dy)) {
            result = RunResult::jumpPoint(grid_.getNodeAt(cx, cy));
            break;
        }
    }
    store(x, y, dx, dy, stored, result);
    return result;
}

RunResult CachedJumper::diagonal(int x, int y, int dx, int dy) {
    RunResult result;
    const int slot = JumpCacheStore::slotOf(dx, dy);
    int stored = 0;
    for (int step = 0;; ++step) {
        const int cx = x + step * dx;
        const int cy = y + step * dy;
        stored = step;
        if (!grid_.contains(cx, cy)) {
            result = RunResult::deadEndResult();
            break;
        }
        if (cx == goal_.x && cy == goal_.y) {
            result = RunResult::jumpPoint(&goal_, true);
            break;
        }
        if (const auto entry = cache_.find(cx, cy, slot, generation_)) {
            result = storedResult(cx, cy, dx, dy, *entry);
            break;
        }
        stored = step + 1;
        if (!open_(cx, cy)) {
            result = RunResult::deadEndResult();
            break;
        }
        if (forcedDiagonal(open_, cx, cy, dx, dy)) {
            result = RunResult::jumpPoint(grid_.getNodeAt(cx, cy));
            break;
        }
        // Either side run finding a point makes this diagonal cell the jump point, not the cell
        // the side run found. If the side run owed its point to the goal, the result is marked so
        // and store() drops it, since with another goal this cell may be none.
        RunResult side = straight(cx + dx, cy, dx, 0);
        if (!side.point) side = straight(cx, cy + dy, 0, dy);
        if (side.point) {
            result = RunResult::jumpPoint(grid_.getNodeAt(cx, cy), side.goalDependent || side.point == &goal_);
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
    // A null point stands for a dead end in the cache, so a run that got nowhere has to be kept
    // out or it would be stored as one.
    if (!result.point && !result.deadEnd) return;
    // The count is 0 when the run's first cell already had an entry.
    cache_.store(x, y, dx, dy, count, generation_, result.point);
}

}  // namespace leapwise
