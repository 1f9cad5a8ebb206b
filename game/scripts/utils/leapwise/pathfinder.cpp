/*
 * Keeps the settings of a search, runs the chosen finder and turns the parent chain it leaves on
 * the nodes into a path. getPath() first resets what the last search wrote, then searches, empties
 * the open list and hands the node it got to traceBackPath(). Both record the cost they return in
 * lastPathCost_.
 */
#include "scripts/utils/leapwise/pathfinder.h"

#include <array>
#include <utility>

#include "scripts/components/assertion.h"
#include "scripts/utils/leapwise/search/astar.h"
#include "scripts/utils/leapwise/search/bfs.h"
#include "scripts/utils/leapwise/search/dfs.h"
#include "scripts/utils/leapwise/search/dijkstra.h"
#include "scripts/utils/leapwise/search/jps.h"
#include "scripts/utils/leapwise/search/jps2.h"
#include "scripts/utils/log.h"

namespace leapwise {

namespace {

// Names are matched exactly, case included, and getFinders() lists them in this order. The size is
// written out, so removing a row without lowering it leaves an entry with an empty name and no
// function.
constexpr std::array<std::pair<std::string_view, SearchFunction>, 6> FINDERS{{
    {"ASTAR", searchAstar},
    {"DIJKSTRA", searchDijkstra},
    {"BFS", searchBfs},
    {"DFS", searchDfs},
    {"JPS", searchJps},
    {"JPS2", searchJps2},
}};

}  // namespace

LeapwisePathfinder::LeapwisePathfinder(LeapwiseGrid& grid, std::string_view finderName, int walkable)
    : grid_(&grid) {
    // The default is chosen here because setFinder() ignores an empty name, which would leave
    // search_ null. An unknown name throws out of the constructor.
    setFinder(finderName.empty() ? std::string_view("ASTAR") : finderName);
    setWalkable(walkable);
    setMode(Mode::DIAGONAL);
    setHeuristic("MANHATTAN");
}

LeapwisePathfinder& LeapwisePathfinder::setGrid(LeapwiseGrid& grid) {
    grid_ = &grid;
    return *this;
}

LeapwisePathfinder& LeapwisePathfinder::setWalkable(int walkable) {
    walkable_ = walkable;
    return *this;
}

LeapwisePathfinder& LeapwisePathfinder::setFinder(std::string_view finderName) {
    if (finderName.empty()) return *this;
    for (const auto& [name, search] : FINDERS) {
        if (name == finderName) {
            finderName_ = name;
            search_ = search;
            return *this;
        }
    }
    throw components::AssertionError("Not a valid finder name!");
}

std::vector<std::string_view> LeapwisePathfinder::getFinders() {
    std::vector<std::string_view> names;
    for (const auto& entry : FINDERS) names.push_back(entry.first);
    return names;
}

LeapwisePathfinder& LeapwisePathfinder::setHeuristic(std::string_view name) {
    auto heuristic = heuristics::byName(name);
    // Checked before the assignment, so a refused name leaves the heuristic in use as it was.
    components::require(heuristic.has_value(), "Not a valid heuristic!");
    heuristic_ = std::move(*heuristic);
    return *this;
}

LeapwisePathfinder& LeapwisePathfinder::setHeuristic(Heuristic heuristic) {
    components::require(static_cast<bool>(heuristic), "Not a valid heuristic!");
    heuristic_ = std::move(heuristic);
    return *this;
}

std::vector<std::string_view> LeapwisePathfinder::getHeuristics() { return heuristics::names(); }

LeapwisePathfinder& LeapwisePathfinder::setMode(Mode mode) {
    allowDiagonal_ = mode == Mode::DIAGONAL;
    return *this;
}

PathResult LeapwisePathfinder::getPath(int startX, int startY, int endX, int endY, bool tunnel) {
    // This comes before the cells are tested, so even a call refused for a cell outside the grid
    // clears the search fields that nodes of an earlier path still showed.
    grid_->touchedNodes().reset();
    // getNodeAt() tests the bounds alone: a blocked start or end cell gets past the two checks
    // below and is left to the finder.
    Node* start = grid_->getNodeAt(startX, startY);
    Node* end = grid_->getNodeAt(endX, endY);
    if (!start) {
        utils::log.warnf("Invalid or unreachable start location [%d, %d]", startX, startY);
        lastPathCost_.reset();
        return {};
    }
    if (!end) {
        utils::log.warnf("Invalid or unreachable end location [%d, %d]", endX, endY);
        lastPathCost_.reset();
        return {};
    }
    const SearchRequest request{*grid_, walkable_, allowDiagonal_, tunnel, heuristic_, openList_, grid_->touchedNodes()};
    Node* found = search_(request, *start, *end);
    // Nodes left in the list forget their positions, so no stale one meets another open list.
    openList_.clear();
    if (!found) {
        lastPathCost_ = 0.0;
        return {std::nullopt, 0.0};
    }
    return traceBackPath(*found, *start);
}

PathResult LeapwisePathfinder::traceBackPath(Node& node, Node& start) {
    Path path(grid_);
    // Without a loop a chain holds each node once.
    const std::size_t longest = grid_->nodeCount();
    std::size_t steps = 0;
    for (Node* current = &node;; current = current->parent) {
        // Counting before the parent is read lets a chain through every node pass: with 4 nodes,
        // the fourth step is still good and the fifth proves a loop.
        if (++steps > longest) {
            utils::log.warn("An infinite loop in pathing was found.");
            lastPathCost_ = node.hasF ? node.f : 0.0;
            return {std::nullopt, lastPathCost_};
        }
        if (!current->parent) {
            // The node without a parent ends the chain, and `start` is put in its place. When the
            // search ended on the start itself, the path is that one node.
            path.push_back(&start);
            break;
        }
        path.push_back(current);
    }
    path.reverse();
    // Finders that write no f, such as breadth first, get the length instead: (0, 0), (1, 1), (2,
    // 1) costs about 2.41. It has to be measured before the path is moved into the result.
    lastPathCost_ = node.hasF ? node.f : path.getLength();
    return {std::move(path), lastPathCost_};
}

}  // namespace leapwise
