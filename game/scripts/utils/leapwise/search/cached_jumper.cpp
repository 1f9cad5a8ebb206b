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
        if (const auto entry = cache_.find(static_cast<std::size_t>(cy), grid_.index(cx, cy), slot, generation_)) {
            Node* point = *entry == JumpCacheStore::DEAD_END ? nullptr : grid_.nodeAtIndex(*entry);
            result = recheck_(*grid_.getNodeAt(cx, cy), dx, dy, point);
            break;
        }
        stored = step + 1;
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
        if (const auto entry = cache_.find(static_cast<std::size_t>(cy), grid_.index(cx, cy), slot, generation_)) {
            Node* point = *entry == JumpCacheStore::DEAD_END ? nullptr : grid_.nodeAtIndex(*entry);
            result = recheck_(*grid_.getNodeAt(cx, cy), dx, dy, point);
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
    if (!result.point && !result.deadEnd) return;
    const int slot = JumpCacheStore::slotOf(dx, dy);
    const auto value = result.point ? static_cast<std::uint32_t>(grid_.index(result.point->x, result.point->y))
                                    : JumpCacheStore::DEAD_END;
    for (int step = 0; step < count; ++step) {
        const int cx = x + step * dx;
        const int cy = y + step * dy;
        cache_.store(static_cast<std::size_t>(cy), grid_.index(cx, cy), slot, generation_, value);
    }
}

}  // namespace leapwise
