/*
 * Supplies the shared jump point search with runs walked cell by cell. For each neighbour of an
 * expanded node the search calls PlainJumper, which picks a straight or diagonal walk. The
 * diagonal walk starts two straight ones at every cell it does not already stop at.
 */
#include "scripts/utils/leapwise/search/jps.h"

#include "scripts/utils/leapwise/search/jump_points.h"

namespace leapwise {

namespace {

class PlainJumper {
public:
    PlainJumper(const SearchRequest& request, Node& goal)
        : grid_(request.grid), open_{request.grid, request.walkable}, goal_(goal),
          allowDiagonal_(request.allowDiagonal) {}

    Node* operator()(Node& cell, const Node& from) {
        if (!allowDiagonal_) return open_(cell.x, cell.y) ? &cell : nullptr;
        // The caller passes adjacent cells, so both differences are unit steps or zero.
        const int dx = cell.x - from.x;
        const int dy = cell.y - from.y;
        return dx != 0 && dy != 0 ? diagonal(cell.x, cell.y, dx, dy) : straight(cell.x, cell.y, dx, dy);
    }

private:
    Node* straight(int x, int y, int dx, int dy) {
        for (;; x += dx, y += dy) {
            Node* cell = grid_.getNodeAt(x, y);
            if (!cell || !open_(x, y)) return nullptr;
            if (cell == &goal_ || forcedStraight(open_, x, y, dx, dy)) return cell;
        }
    }

    Node* diagonal(int x, int y, int dx, int dy) {
        for (;; x += dx, y += dy) {
            Node* cell = grid_.getNodeAt(x, y);
            if (!cell || !open_(x, y)) return nullptr;
            if (cell == &goal_ || forcedDiagonal(open_, x, y, dx, dy)) return cell;
            // The side run's own find is dropped: this cell becomes the jump point, and expanding
            // it follows the side run again.
            if (straight(x + dx, y, dx, 0) || straight(x, y + dy, 0, dy)) return cell;
            // A diagonal step may pass one blocked corner, but not between two.
            if (!open_(x + dx, y) && !open_(x, y + dy)) return nullptr;
        }
    }

    LeapwiseGrid& grid_;
    Walkability open_;
    Node& goal_;
    bool allowDiagonal_;
};

}  // namespace

Node* searchJps(const SearchRequest& request, Node& start, Node& end) {
    PlainJumper jump(request, end);
    return searchJumpPoints(request, start, end, jump).node;
}

}  // namespace leapwise
