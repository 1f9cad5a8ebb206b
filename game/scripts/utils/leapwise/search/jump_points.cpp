/*
 * Prunes the neighbours of an expanded node by the direction from its parent. Cells that the
 * parent reaches as cheaply without this node are left out, unless a wall forces the detour.
 */
#include "scripts/utils/leapwise/search/jump_points.h"

namespace leapwise {

namespace {

// Parents can be many cells away: from (2, 3) to (6, 3) the difference 4 becomes the step 1.
int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

Neighbours findNeighbours(const SearchRequest& request, Node& node) {
    if (!node.parent) {
        return request.grid.getNeighbours(node, request.walkable, request.allowDiagonal, request.tunnel);
    }
    LeapwiseGrid& grid = request.grid;
    const Walkability open{grid, request.walkable};
    const int x = node.x;
    const int y = node.y;
    const int dx = sign(x - node.parent->x);
    const int dy = sign(y - node.parent->y);
    Neighbours result;
    const auto list = [&](int cx, int cy) {
        // Only existence is tested here; the diagonal cell ahead may be listed while blocked, and
        // its run then ends at once.
        if (Node* candidate = grid.getNodeAt(cx, cy)) result.add(candidate);
    };

    if (dx != 0 && dy != 0) {
        const bool ahead = open(x, y + dy);
        const bool aside = open(x + dx, y);
        if (ahead) list(x, y + dy);
        if (aside) list(x + dx, y);
        if (ahead || aside) list(x + dx, y + dy);
        // Entering (5, 5) by (1, 1) with (4, 5) blocked and (5, 6) open adds (4, 6).
        if (!open(x - dx, y) && ahead) list(x - dx, y + dy);
        if (!open(x, y - dy) && aside) list(x + dx, y - dy);
    } else if (dx == 0) {
        if (open(x, y + dy)) {
            list(x, y + dy);
            if (!open(x + 1, y)) list(x + 1, y + dy);
            if (!open(x - 1, y)) list(x - 1, y + dy);
        }
        // Without diagonal runs to branch off sideways, turns must be listed at every cell.
        if (!request.allowDiagonal) {
            if (open(x + 1, y)) list(x + 1, y);
            if (open(x - 1, y)) list(x - 1, y);
        }
    } else {
        if (open(x + dx, y)) {
            list(x + dx, y);
            if (!open(x, y + 1)) list(x + dx, y + 1);
            if (!open(x, y - 1)) list(x + dx, y - 1);
        }
        if (!request.allowDiagonal) {
            if (open(x, y + 1)) list(x, y + 1);
            if (open(x, y - 1)) list(x, y - 1);
        }
    }
    return result;
}

}  // namespace leapwise
