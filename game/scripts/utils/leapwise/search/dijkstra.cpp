/*
 * Runs the A* search with a zero estimate, so a node's priority is its travelled cost alone.
 */
#include "scripts/utils/leapwise/search/dijkstra.h"

#include "scripts/utils/leapwise/search/astar.h"

namespace leapwise {

Node* searchDijkstra(const SearchRequest& request, Node& start, Node& end) {
    static const Heuristic none = [](double, double) { return 0.0; };
    return searchAstarWith(request, none, start, end);
}

}  // namespace leapwise
