#include "scripts/utils/leapwise/search/jps2.h"

#include "scripts/utils/leapwise/search/cached_jumper.h"
#include "scripts/utils/leapwise/search/jump_points.h"

namespace leapwise {

namespace {

// The start's relocated cell takes the requested start as its parent.
void linkStart(const SearchRequest& request, Node& requested, Node& relocated) {
    if (&requested == &relocated) return;
    relocated.parent = &requested;
    requested.j = relocated.j;
    requested.opened = true;
    requested.g = requested.f = 0;
    requested.hasF = true;
    request.touched.touch(requested);
}

}  // namespace

Node& relocateNode(const SearchRequest& request, Node& node) {
    const Walkability open{request.grid, request.walkable};
    const int x = node.x;
    const int y = node.y;
    if (open(x, y)) return node;
    Node* found = nullptr;
    const auto tryCell = [&](int cx, int cy) {
        if (!found && open(cx, cy)) found = request.grid.getNodeAt(cx, cy);
        return found != nullptr;
    };
    // Straight cells first (below, above, right, left), then the square's offsets.
    for (int o = 1; o <= 3; ++o) {
        if (tryCell(x, y + o) || tryCell(x, y - o) || tryCell(x + o, y) || tryCell(x - o, y)) return *found;
        for (int a = 1; a <= o; ++a) {
            for (int b = 1; b <= o; ++b) {
                if (tryCell(x - a, y + b) || tryCell(x + a, y - b) || tryCell(x + a, y + b) ||
                    tryCell(x - a, y - b)) {
                    return *found;
                }
            }
        }
    }
    return node;
}

Node* searchJps2(const SearchRequest& request, Node& start, Node& end) {
    WalkabilityMap& map = request.grid.getMap();
    if (!map.hasJumpPointCache()) map.createJumpPointCache();
    Node& from = relocateNode(request, start);
    Node& to = relocateNode(request, end);
    CachedJumper jump(request.grid, request.walkable, map.jumpPointCacheGeneration(), to);
    const JumpPointOutcome outcome = searchJumpPoints(request, from, to, jump);
    linkStart(request, start, from);
    if (!outcome.reached || &to == &end) return outcome.node;
    // The same blocked cell as start and end: the start is the destination. Linking the end
    // after its relocated cell would close a loop through the start.
    if (&end == &start) return &start;
    request.touched.touch(end);
    end.parent = &to;
    return &end;
}

}  // namespace leapwise
