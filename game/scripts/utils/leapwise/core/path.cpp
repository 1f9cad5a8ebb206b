/*
 * Measures, turns round, expands and thins the node list of a path. fill() and filter() build a
 * second list and move it in at the end, so their loops read the old one unchanged. The list holds
 * pointers to the grid's nodes, so none of this copies or alters a node.
 */
#include "scripts/utils/leapwise/core/path.h"

#include <algorithm>
#include <cstdlib>

#include "scripts/utils/leapwise/core/heuristics.h"
#include "scripts/utils/leapwise/grid.h"

namespace leapwise {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

void Path::reverse() { std::reverse(nodes_.begin(), nodes_.end()); }

double Path::getLength() const {
    double length = 0;
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
        length += heuristics::euclidian(nodes_[i]->x - nodes_[i - 1]->x,
                                        nodes_[i]->y - nodes_[i - 1]->y);
    }
    return length;
}

void Path::fill() {
    if (nodes_.size() < 2 || !grid_) return;
    std::vector<Node*> filled{nodes_.front()};
    for (std::size_t i = 1; i < nodes_.size(); ++i) {
        Node* target = nodes_[i];
        // Each pass goes one cell nearer on every axis that still differs, and stops beside the
        // target, which is added after the loop. Neighbouring nodes therefore gain nothing between
        // them.
        for (;;) {
            const Node* last = filled.back();
            const int dx = target->x - last->x;
            const int dy = target->y - last->y;
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1) break;
            // Every cell between two nodes of the grid lies in the grid.
            filled.push_back(grid_->getNodeAt(last->x + sign(dx), last->y + sign(dy)));
        }
        filled.push_back(target);
    }
    nodes_ = std::move(filled);
}

void Path::filter() {
    if (nodes_.size() < 3) return;
    std::vector<Node*> kept{nodes_.front()};
    for (std::size_t i = 1; i + 1 < nodes_.size(); ++i) {
        const Node& before = *nodes_[i - 1];
        const Node& here = *nodes_[i];
        const Node& after = *nodes_[i + 1];
        // Whole steps are compared, not directions: (0, 0), (2, 2), (5, 5) keeps its middle node
        // because the steps are 2 and 3 cells long.
        const bool straightOn = here.x - before.x == after.x - here.x && here.y - before.y == after.y - here.y;
        if (!straightOn) kept.push_back(nodes_[i]);
    }
    kept.push_back(nodes_.back());
    nodes_ = std::move(kept);
}

}  // namespace leapwise
