/*
 * Hands the whole search to searchList, with true asking for depth-first order.
 */
#include "scripts/utils/leapwise/search/dfs.h"

#include "scripts/utils/leapwise/search/bfs.h"

namespace leapwise {

Node* searchDfs(const SearchRequest& request, Node& start, Node& end) {
    return searchList(request, start, end, true);
}

}  // namespace leapwise
