#pragma once
// The search shared by the two jump point finders: from each expanded node only the neighbours
// its direction of travel can need are followed, each as a run to its next jump point. The finders
// differ in how a run is followed (`Jump`: the jump point reached from a neighbour, or nullptr).
// When the goal cannot be reached the search ends at the reached node with the smallest
// g / 2 + h, the first of equal ones.
#include "scripts/utils/leapwise/core/heuristics.h"
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

// Walkability as the jump point finders read it, straight from the map's cells since runs test
// several cells per step: a cell outside the map is blocked. Lives for one search.
class Walkability {
public:
    Walkability(const LeapwiseGrid& grid, int walkable)
        : cells_(grid.getMap().data()), width_(grid.getMap().width()), height_(grid.getMap().height()),
          walkable_(walkable) {}

    bool operator()(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_) && cells_[y * width_ + x] == walkable_;
    }

private:
    const int* cells_;
    int width_;
    int height_;
    int walkable_;
};

// A straight step (dx, dy) into (x, y) ends its run here when a wall beside the cell opens
// ahead of it. `Open` reads walkability as Walkability does.
template <typename Open>
bool forcedStraight(const Open& open, int x, int y, int dx, int dy) {
    if (dy == 0) {
        return (open(x + dx, y + 1) && !open(x, y + 1)) || (open(x + dx, y - 1) && !open(x, y - 1));
    }
    return (open(x + 1, y + dy) && !open(x + 1, y)) || (open(x - 1, y + dy) && !open(x - 1, y));
}

// The same for a diagonal step, with the cells behind it.
template <typename Open>
bool forcedDiagonal(const Open& open, int x, int y, int dx, int dy) {
    return (open(x - dx, y + dy) && !open(x - dx, y)) || (open(x + dx, y - dy) && !open(x, y - dy));
}

// The candidate cells worth a run from a node, given the direction it was entered in; a node
// without a parent takes all the grid's neighbours.
Neighbours findNeighbours(const SearchRequest& request, Node& node);

struct JumpPointOutcome {
    Node* node;    // the goal when reached, else the closest node
    bool reached;
};

template <typename Jump>
JumpPointOutcome searchJumpPoints(const SearchRequest& request, Node& start, Node& end, Jump& jump) {
    Heap& open = request.openList;
    Node* closest = &start;
    start.j = request.heuristic(start.x - end.x, start.y - end.y);
    start.opened = true;
    start.g = start.f = 0;
    start.hasF = true;
    request.touched.touch(start);
    open.clear();
    open.push(&start);

    while (!open.empty()) {
        Node& node = *open.pop();
        node.closed = true;
        if (&node == &end) return {&node, true};

        const Neighbours neighbours = findNeighbours(request, node);
        for (std::size_t i = neighbours.size(); i-- > 0;) {
            Node* point = jump(*neighbours[i], node);
            if (!point || point->closed) continue;
            if (!request.allowDiagonal && point->x != node.x && point->y != node.y) continue;
            const double g = node.g + heuristics::euclidian(point->x - node.x, point->y - node.y);
            if (point->opened && g >= point->g) continue;
            request.touched.touch(*point);
            point->g = g;
            if (!point->hasH) {
                point->h = request.heuristic(point->x - end.x, point->y - end.y);
                point->hasH = true;
            }
            point->f = g + point->h;
            point->hasF = true;
            point->j = g / 2 + point->h;
            if (point->j < closest->j) closest = point;
            point->parent = &node;
            if (point->opened) {
                open.heapify(point);
            } else {
                open.push(point);
                point->opened = true;
            }
        }
    }
    return {closest, false};
}

}  // namespace leapwise
