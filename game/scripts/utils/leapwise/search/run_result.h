#pragma once
// Where a run leads: a jump point, a dead end (a blocked cell or the grid's edge) or nowhere (a
// diagonal squeezed between two blocked cells). A result that depends on the goal of the present
// search is never cached.
#include "scripts/utils/leapwise/core/node.h"

namespace leapwise {

struct RunResult {
    Node* point = nullptr;
    bool deadEnd = false;
    bool goalDependent = false;

    static RunResult jumpPoint(Node* node, bool goalDependent = false) { return {node, false, goalDependent}; }
    static RunResult deadEndResult() { return {nullptr, true, false}; }
    static RunResult nowhere() { return {}; }
};

}  // namespace leapwise
