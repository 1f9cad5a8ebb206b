#pragma once
// Dijkstra: A* without an estimate.
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

Node* searchDijkstra(const SearchRequest& request, Node& start, Node& end);

}  // namespace leapwise
