#pragma once
// A*: the open list ordered by g + h, each node expanded once.
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

Node* searchAstar(const SearchRequest& request, Node& start, Node& end);

// The same search with the request's heuristic replaced.
Node* searchAstarWith(const SearchRequest& request, const Heuristic& heuristic, Node& start,
                      Node& end);

}  // namespace leapwise
