#pragma once
// Maps and scenarios in the Moving AI benchmark format: a map is "type", "height", "width" and
// "map" lines, then its rows ('.', 'G' and 'S' free, everything else blocked); a scenario is
// "version 1", then one problem a line (bucket, map, width, height, start x, start y, goal x,
// goal y, optimal length).
#include <optional>
#include <string>
#include <vector>

#include "scripts/utils/leapwise/walkability_map.h"

namespace path_bench {

struct Problem {
    int startX, startY, goalX, goalY;
    std::optional<double> optimalLength;  // without cutting corners, when known
};

// Blocked cells hold 1, free ones 0. Throws std::runtime_error on a malformed file.
leapwise::WalkabilityMap readMap(const std::string& file);
std::vector<Problem> readScenario(const std::string& file);

}  // namespace path_bench
