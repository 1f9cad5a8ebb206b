#pragma once
// A corridor maze for the benchmark: a perfect maze of corridors `corridor` cells wide between
// walls one cell thick, carved by a seeded depth-first walk, so runs are long and every two open
// cells are joined by exactly one way round the walls. Problems join random open cells.
#include <cstdint>
#include <vector>

#include "moving_ai.h"
#include "scripts/utils/leapwise/walkability_map.h"

namespace path_bench {

// Blocked cells hold 1, free ones 0, as readMap gives them.
leapwise::WalkabilityMap corridorMaze(int width, int height, int corridor, std::uint32_t seed);
// `count` problems between open cells of the map, drawn with `seed`; their optimal lengths are
// not known.
std::vector<Problem> randomProblems(const leapwise::WalkabilityMap& map, int count, std::uint32_t seed);

}  // namespace path_bench
