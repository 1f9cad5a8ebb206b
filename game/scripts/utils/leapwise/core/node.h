#pragma once
// One search node per grid cell, owned by its grid. Searches write their state straight onto the
// nodes (no per-search tables), so one grid serves one search at a time and the pathfinder resets
// the nodes a search touched before the next one.

namespace leapwise {

struct Node {
    Node(int x, int y) : x(x), y(y) {}

    // Search fields cleared between searches.
    void resetSearch() {
        g = h = f = j = 0;
        parent = nullptr;
        opened = closed = hasH = hasF = touched = false;
    }

    const int x;
    const int y;

    double g = 0;  // cost of the best known way from the start
    double h = 0;  // estimate to the goal, computed once per search (hasH)
    double f = 0;  // g + h, the open list's key (hasF)
    double j = 0;  // g / 2 + h, picks the node closest to a goal that cannot be reached
    Node* parent = nullptr;
    bool opened = false;
    bool closed = false;
    bool hasH = false;
    bool hasF = false;
    bool touched = false;

    // Position in the open list, -1 when it is not in it.
    int heapIndex = -1;
};

}  // namespace leapwise
