/*
 * Walks outward from the start with a single list, taking nodes from its front for breadth first
 * or its back for depth first, until the end is taken or nothing is left. It writes parents but no
 * g or f.
 */
#include "scripts/utils/leapwise/search/bfs.h"

#include <deque>

namespace leapwise {

Node* searchList(const SearchRequest& request, Node& start, Node& end, bool lastInFirstOut) {
    std::deque<Node*> list{&start};
    start.opened = true;
    request.touched.touch(start);
    while (!list.empty()) {
        Node& node = lastInFirstOut ? *list.back() : *list.front();
        if (lastInFirstOut) {
            list.pop_back();
        } else {
            list.pop_front();
        }
        node.closed = true;
        if (&node == &end) return &node;
        for (Node* neighbour :
             request.grid.getNeighbours(node, request.walkable, request.allowDiagonal, request.tunnel)) {
            // A node is marked as it enters the list, so it enters once and keeps the parent that
            // saw it first.
            if (neighbour->closed || neighbour->opened) continue;
            list.push_back(neighbour);
            neighbour->opened = true;
            neighbour->parent = &node;
            request.touched.touch(*neighbour);
        }
    }
    return nullptr;
}

Node* searchBfs(const SearchRequest& request, Node& start, Node& end) {
    return searchList(request, start, end, false);
}

}  // namespace leapwise
