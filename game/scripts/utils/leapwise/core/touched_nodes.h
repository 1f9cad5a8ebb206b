#pragma once
// The nodes a search has written, so the next search resets those and no others.
#include <vector>

#include "scripts/utils/leapwise/core/node.h"

namespace leapwise {

class TouchedNodes {
public:
    void touch(Node& node) {
        if (node.touched) return;
        node.touched = true;
        nodes_.push_back(&node);
    }

    void reset() {
        for (Node* node : nodes_) node->resetSearch();
        nodes_.clear();
    }

    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
};

}  // namespace leapwise
