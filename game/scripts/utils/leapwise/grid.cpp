/*
 * Collects the walkable cells around a node and builds the nodes of the grid that has them all up
 * front. The order of the two offset tables is the order in which searches meet neighbours, so
 * changing it can change which of several equal paths is found.
 */
#include "scripts/utils/leapwise/grid.h"

namespace leapwise {

namespace {

constexpr std::array<std::array<int, 2>, 4> STRAIGHT{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<std::array<int, 2>, 4> DIAGONAL{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

}  // namespace

Neighbours LeapwiseGrid::getNeighbours(const Node& node, int walkable, bool allowDiagonal,
                                       bool tunnel) {
    Neighbours result;
    const int x = node.x;
    const int y = node.y;
    for (const auto& [dx, dy] : STRAIGHT) {
        Node* neighbour = getNodeAt(x + dx, y + dy);
        if (neighbour && isWalkableAt(x + dx, y + dy, walkable)) result.add(neighbour);
    }
    if (!allowDiagonal) return result;
    // A side cell outside the grid never closes a corner.
    const auto sideBlocked = [&](int sx, int sy) {
        return contains(sx, sy) && !isWalkableAt(sx, sy, walkable);
    };
    for (const auto& [dx, dy] : DIAGONAL) {
        Node* neighbour = getNodeAt(x + dx, y + dy);
        if (!neighbour || !isWalkableAt(x + dx, y + dy, walkable)) continue;
        // From (1, 1) to (2, 2) the side cells are (2, 1) and (1, 2): one blocked side still lets
        // the step through, two close it.
        if (!tunnel && sideBlocked(x + dx, y) && sideBlocked(x, y + dy)) continue;
        result.add(neighbour);
    }
    return result;
}

PreProcessGrid::PreProcessGrid(WalkabilityMap& map) : LeapwiseGrid(map) {
    nodes_.reserve(slots().size());
    for (int y = minBoundY(); y <= maxBoundY(); ++y) {
        for (int x = minBoundX(); x <= maxBoundX(); ++x) nodes_.emplace_back(x, y);
    }
    // Pointers are taken once the last node is in place, as a growing vector would move them.
    // Nodes were added in the order of index(): in a grid 4 wide, (1, 2) is node 9.
    for (std::size_t i = 0; i < nodes_.size(); ++i) slots()[i] = &nodes_[i];
}

}  // namespace leapwise
