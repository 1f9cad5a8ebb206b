#pragma once
// Depth first over the grid's neighbours; no costs.
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

Node* searchDfs(const SearchRequest& request, Node& start, Node& end);

}  // namespace leapwise
