#pragma once
// A found path: the nodes from the start to the last node reached, and the grid they belong to.
// The nodes stay as the search left them until the pathfinder's next search.
#include <cstddef>
#include <vector>

#include "scripts/utils/leapwise/core/node.h"

namespace leapwise {

class LeapwiseGrid;

class Path {
public:
    explicit Path(LeapwiseGrid* grid = nullptr) : grid_(grid) {}

    LeapwiseGrid* grid() const { return grid_; }
    const std::vector<Node*>& nodes() const { return nodes_; }
    std::vector<Node*>::const_iterator begin() const { return nodes_.begin(); }
    std::vector<Node*>::const_iterator end() const { return nodes_.end(); }
    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    Node* operator[](std::size_t i) const { return nodes_[i]; }
    Node* front() const { return nodes_.front(); }
    Node* back() const { return nodes_.back(); }

    void push_back(Node* node) { nodes_.push_back(node); }
    // Tracing builds a path from its end; this puts it the right way round.
    void reverse();

    // The Euclidean length over consecutive nodes; 0 below two nodes.
    double getLength() const;

    // Inserts the cells between nodes that lie more than one cell apart, diagonally first while
    // both axes differ, then straight: (0, 0) to (3, 1) becomes (0, 0), (1, 1), (2, 1), (3, 1).
    // The inserted nodes come from the path's grid.
    void fill();

    // Keeps the start, the turning points and the end: drops every node whose step in equals its
    // step out. Paths of fewer than three nodes are left as they are.
    void filter();

private:
    LeapwiseGrid* grid_;
    std::vector<Node*> nodes_;
};

}  // namespace leapwise
