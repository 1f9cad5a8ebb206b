#pragma once
// Breadth first over the grid's neighbours; no costs.
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

Node* searchBfs(const SearchRequest& request, Node& start, Node& end);

// The walk shared with depth first: `lastInFirstOut` takes the newest node instead of the oldest.
Node* searchList(const SearchRequest& request, Node& start, Node& end, bool lastInFirstOut);

}  // namespace leapwise
