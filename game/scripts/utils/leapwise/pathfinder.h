#pragma once
// Finds a path between two cells of a grid with one of the registered finders and traces it
// back into a Path with its cost. The game uses "JPS2" with the walkable value 0, eight-way
// moves and the MANHATTAN heuristic; the other finders run on the same grid and node fields.
// The search state lives on the grid's nodes and the grid keeps the list of those a search
// touched, so pathfinders sharing a grid take turns safely.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/utils/leapwise/core/bheap.h"
#include "scripts/utils/leapwise/core/heuristics.h"
#include "scripts/utils/leapwise/core/path.h"
#include "scripts/utils/leapwise/grid.h"
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

enum class Mode { DIAGONAL, ORTHOGONAL };

// No path means the move cannot be planned. A path's first node is the start cell; its last node
// is the destination cell exactly when the destination was reached. No cost means that a cell
// lay outside the grid.
struct PathResult {
    std::optional<Path> path;
    std::optional<double> cost;
};

class LeapwisePathfinder {
public:
    // An empty finder name takes "ASTAR".
    explicit LeapwisePathfinder(LeapwiseGrid& grid, std::string_view finderName = {}, int walkable = 0);

    LeapwisePathfinder& setGrid(LeapwiseGrid& grid);
    LeapwiseGrid& getGrid() const { return *grid_; }

    // Cells equal to this value are walkable (a text map's cells hold character codes).
    LeapwisePathfinder& setWalkable(int walkable);
    int getWalkable() const { return walkable_; }

    // AssertionError "Not a valid finder name!" for a name not registered; an empty name keeps
    // the finder in use.
    LeapwisePathfinder& setFinder(std::string_view finderName);
    std::string_view getFinder() const { return finderName_; }
    static std::vector<std::string_view> getFinders();

    // AssertionError "Not a valid heuristic!" for an unknown name or an empty function.
    LeapwisePathfinder& setHeuristic(std::string_view name);
    LeapwisePathfinder& setHeuristic(Heuristic heuristic);
    const Heuristic& getHeuristic() const { return heuristic_; }
    static std::vector<std::string_view> getHeuristics();

    LeapwisePathfinder& setMode(Mode mode);
    Mode getMode() const { return allowDiagonal_ ? Mode::DIAGONAL : Mode::ORTHOGONAL; }

    // Resets the nodes the previous search touched, then searches. A cell outside the grid logs a
    // warning ("Invalid or unreachable start location [x, y]", the start tested first) and gives
    // neither path nor cost; a finder that gives nothing gives no path and the cost 0.
    PathResult getPath(int startX, int startY, int endX, int endY, bool tunnel = false);

    // The path from `start` to `node` by its parents, and its cost: node's f, or the path's
    // length when the node has none. A parent chain that comes round again logs "An infinite
    // loop in pathing was found." and gives no path.
    PathResult traceBackPath(Node& node, Node& start);

    std::optional<double> lastPathCost() const { return lastPathCost_; }
    // The nodes the last search on the grid wrote, with their search fields as it left them.
    const std::vector<Node*>& touchedNodes() const { return grid_->touchedNodes().nodes(); }

private:
    LeapwiseGrid* grid_;
    std::string finderName_;
    SearchFunction search_ = nullptr;
    int walkable_ = 0;
    bool allowDiagonal_ = true;
    Heuristic heuristic_;
    Heap openList_;
    std::optional<double> lastPathCost_;
};

}  // namespace leapwise
