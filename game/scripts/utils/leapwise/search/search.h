#pragma once
// What a finder is given: the grid and the pathfinder's settings, its open list and the set of
// touched nodes. A finder gives the node the path is traced back from, or nullptr.
#include "scripts/utils/leapwise/core/bheap.h"
#include "scripts/utils/leapwise/core/heuristics.h"
#include "scripts/utils/leapwise/core/touched_nodes.h"
#include "scripts/utils/leapwise/grid.h"

namespace leapwise {

struct SearchRequest {
    LeapwiseGrid& grid;
    int walkable;
    bool allowDiagonal;
    bool tunnel;
    const Heuristic& heuristic;
    Heap& openList;
    TouchedNodes& touched;
};

using SearchFunction = Node* (*)(const SearchRequest& request, Node& start, Node& end);

}  // namespace leapwise
