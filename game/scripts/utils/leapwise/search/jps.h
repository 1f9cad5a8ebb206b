#pragma once
// Plain jump point search on the start and end as given: no cache, no relocation. A run tests a
// cell's walkability before the goal, so a blocked goal is never reached; in four-way mode a run
// never goes past its first cell.
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

Node* searchJps(const SearchRequest& request, Node& start, Node& end);

}  // namespace leapwise
