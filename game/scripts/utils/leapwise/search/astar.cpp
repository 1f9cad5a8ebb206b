/*
 * Takes nodes from the open list one at a time, closes each and offers its neighbours a way
 * through it, until the end is taken or the list runs empty. The end node comes back with its
 * parents leading to the start. The open list must be empty at the beginning, since nodes left in
 * it would be expanded too.
 */
#include "scripts/utils/leapwise/search/astar.h"

#include <limits>

namespace leapwise {

Node* searchAstarWith(const SearchRequest& request, const Heuristic& heuristic, Node& start,
                      Node& end) {
    Heap& open = request.openList;
    start.g = 0;
    start.h = heuristic(end.x - start.x, end.y - start.y);
    start.f = start.h;
    start.hasH = start.hasF = true;
    open.push(&start);
    start.opened = true;
    request.touched.touch(start);

    while (!open.empty()) {
        Node& node = *open.pop();
        node.closed = true;
        // The end is tested when taken, not when first seen, because a cheaper way may still lower
        // its cost while it is open.
        if (&node == &end) return &node;
        for (Node* neighbour :
             request.grid.getNeighbours(node, request.walkable, request.allowDiagonal, request.tunnel)) {
            if (neighbour->closed) continue;
            request.touched.touch(*neighbour);
            if (!neighbour->opened) {
                // A reset node has g = 0, which would refuse every offer below; infinity lets the
                // first one in.
                neighbour->g = std::numeric_limits<double>::infinity();
                neighbour->parent = nullptr;
            }
            const double g = node.g + heuristics::euclidian(neighbour->x - node.x, neighbour->y - node.y);
            // On equal cost the earlier parent stays. If (0, 0) gave (1, 1) a cost of about 1.41,
            // the offer of 2 by way of (1, 0) is dropped.
            if (g >= neighbour->g) continue;
            neighbour->g = g;
            neighbour->parent = &node;
            neighbour->h = heuristic(end.x - neighbour->x, end.y - neighbour->y);
            neighbour->f = g + neighbour->h;
            neighbour->hasH = neighbour->hasF = true;
            // An open node is re-sifted where it stands: the list holds each node once.
            if (neighbour->opened) {
                open.heapify(neighbour);
            } else {
                open.push(neighbour);
                neighbour->opened = true;
            }
        }
    }
    return nullptr;
}

Node* searchAstar(const SearchRequest& request, Node& start, Node& end) {
    return searchAstarWith(request, request.heuristic, start, end);
}

}  // namespace leapwise
