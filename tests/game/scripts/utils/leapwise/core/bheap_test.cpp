/*
 * Checks the order in which the pathfinding heap gives out nodes, including ties, whose order
 * affects which of several equal paths is found. Nodes are numbered as they are made and pushed,
 * and the tests compare the numbers that come out.
 */
#include "scripts/utils/leapwise/core/bheap.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using leapwise::Heap;
using leapwise::Node;

// The heap keeps pointers, so the nodes live in a deque, where emplace_back does not move earlier
// elements. The node's x is its index, which identifies it later.
Node& nodeWithCost(std::deque<Node>& nodes, double f) {
    Node& node = nodes.emplace_back(static_cast<int>(nodes.size()), 0);
    node.f = f;
    return node;
}

// Empties the heap, relying on pop() giving nullptr at the end.
std::vector<int> drain(Heap& heap) {
    std::vector<int> order;
    while (Node* node = heap.pop()) order.push_back(node->x);
    return order;
}

TEST(Heap, OfTwoEqualCostsPushedOneAfterTheOtherTheSecondComesOutFirst) {
    std::deque<Node> nodes;
    Heap heap;
    heap.push(&nodeWithCost(nodes, 5));
    heap.push(&nodeWithCost(nodes, 5));
    EXPECT_EQ(drain(heap), (std::vector<int>{1, 0}));
}

// The order among equal keys follows the sift rules: a pushed item passes equal parents, a
// sifted-down item passes equal children and the right child is taken unless the left one is
// strictly smaller.
TEST(Heap, EqualCostsComeOutInTheOrderTheSiftRulesGive) {
    std::deque<Node> nodes;
    Heap heap;
    // Node 6 is pushed last and passes node 3, of equal cost 1, to reach the root, so it comes out
    // first.
    for (const double f : {3.0, 1.0, 3.0, 1.0, 2.0, 3.0, 1.0}) heap.push(&nodeWithCost(nodes, f));
    EXPECT_EQ(drain(heap), (std::vector<int>{6, 3, 1, 4, 2, 0, 5}));
}

TEST(Heap, ComesOutBySmallestCostWhateverThePushOrder) {
    std::deque<Node> nodes;
    Heap heap;
    for (const double f : {9.0, 4.0, 7.0, 1.0, 8.0, 2.0, 6.0, 3.0, 5.0, 0.0}) heap.push(&nodeWithCost(nodes, f));
    std::vector<double> costs;
    while (Node* node = heap.pop()) costs.push_back(node->f);
    EXPECT_EQ(costs, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(heap.empty());
    EXPECT_EQ(heap.pop(), nullptr);
}

TEST(Heap, ANodeWhoseCostFellIsResiftedInPlace) {
    std::deque<Node> nodes;
    Heap heap;
    for (const double f : {1.0, 2.0, 3.0, 4.0, 5.0}) heap.push(&nodeWithCost(nodes, f));
    // The heap does not notice a changed cost; heapify must follow the change.
    nodes[4].f = 0.5;
    heap.heapify(&nodes[4]);
    EXPECT_EQ(heap.size(), 5u);
    EXPECT_EQ(drain(heap), (std::vector<int>{4, 0, 1, 2, 3}));
}

TEST(Heap, ClearForgetsEveryPositionAndKeepsTheOrder) {
    std::deque<Node> nodes;
    Heap heap;
    heap.push(&nodeWithCost(nodes, 2));
    heap.push(&nodeWithCost(nodes, 1));
    heap.push(nullptr);
    EXPECT_EQ(heap.size(), 2u);
    heap.clear();
    EXPECT_TRUE(heap.empty());
    // An index of -1 marks a node as outside the heap.
    EXPECT_EQ(nodes[0].heapIndex, -1);
    EXPECT_EQ(nodes[1].heapIndex, -1);
    heap.heapify(&nodes[0]);  // not in the heap: ignored
    EXPECT_TRUE(heap.empty());
}

struct LargestFirst {
    bool operator()(const Node& a, const Node& b) const { return a.f > b.f; }
};

TEST(Heap, TakesAComparator) {
    std::deque<Node> nodes;
    leapwise::BasicHeap<LargestFirst> heap;
    for (const double f : {1.0, 3.0, 2.0}) heap.push(&nodeWithCost(nodes, f));
    EXPECT_EQ(heap.pop()->f, 3);
    EXPECT_EQ(heap.pop()->f, 2);
}

}  // namespace
