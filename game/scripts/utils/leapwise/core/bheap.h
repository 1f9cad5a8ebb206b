#pragma once
// The open list: a binary heap of nodes that knows each node's position, so a node whose cost
// fell is re-sifted in place instead of searched for. Among equal keys an item passes the ones it
// meets: a pushed node rises above a parent of the same cost, so of two equal nodes pushed one
// after the other the second comes out first.
#include <cstddef>
#include <vector>

#include "scripts/utils/leapwise/core/node.h"

namespace leapwise {

// The default order: smaller f first.
struct ByCost {
    bool operator()(const Node& a, const Node& b) const { return a.f < b.f; }
};

// `Before(a, b)` is true when a must come out before b. A node lives in at most one heap at a
// time (its heapIndex belongs to that heap).
template <typename Before = ByCost>
class BasicHeap {
public:
    explicit BasicHeap(Before before = {}) : before_(before) {}

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

    void clear() {
        for (Node* node : items_) node->heapIndex = -1;
        items_.clear();
    }

    void push(Node* node) {
        if (!node) return;
        items_.push_back(node);
        siftUp(items_.size() - 1);
    }

    Node* pop() {
        if (items_.empty()) return nullptr;
        Node* first = items_.front();
        first->heapIndex = -1;
        Node* last = items_.back();
        items_.pop_back();
        if (!items_.empty()) {
            place(last, 0);
            if (items_.size() > 1) siftDown(0);
        }
        return first;
    }

    // Restores the order after the node's key changed: down from its position, then up from
    // that same position. A node not in the heap is ignored.
    void heapify(Node* node) {
        if (!node || node->heapIndex < 0) return;
        const auto position = static_cast<std::size_t>(node->heapIndex);
        siftDown(position);
        siftUp(position);
    }

private:
    void place(Node* node, std::size_t position) {
        items_[position] = node;
        node->heapIndex = static_cast<int>(position);
    }

    void siftUp(std::size_t position) {
        Node* item = items_[position];
        while (position > 0) {
            const std::size_t parent = (position - 1) / 2;
            if (before_(*items_[parent], *item)) break;
            place(items_[parent], position);
            position = parent;
        }
        place(item, position);
    }

    void siftDown(std::size_t position) {
        Node* item = items_[position];
        const std::size_t count = items_.size();
        for (;;) {
            const std::size_t left = 2 * position + 1;
            if (left >= count) break;
            const std::size_t right = left + 1;
            const std::size_t child =
                (right < count && !before_(*items_[left], *items_[right])) ? right : left;
            if (before_(*item, *items_[child])) break;
            place(items_[child], position);
            position = child;
        }
        place(item, position);
    }

    std::vector<Node*> items_;
    Before before_;
};

using Heap = BasicHeap<>;

}  // namespace leapwise
