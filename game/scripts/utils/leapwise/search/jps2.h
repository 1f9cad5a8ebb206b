#pragma once
// The game's finder: jump point search for eight-way moves that keeps its runs in a cache on the
// walkability map across searches, moves a blocked start or end to a walkable cell at most three
// cells away in each axis, and, when the goal cannot be reached, ends at the reached node closest
// to it. A moved start is linked before its walkable cell and a moved end after its own, so a path
// still begins at the cell asked for and ends there when it was reached.
#include "scripts/utils/leapwise/search/search.h"

namespace leapwise {

Node* searchJps2(const SearchRequest& request, Node& start, Node& end);

// The walkable cell a blocked start or end moves to, or the node itself when it is walkable or
// nothing within three cells is.
Node& relocateNode(const SearchRequest& request, Node& node);

}  // namespace leapwise
