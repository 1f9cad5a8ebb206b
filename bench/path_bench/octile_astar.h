#pragma once
// The reference the benchmark measures against: a plain A* with the octile heuristic on the
// grid's own neighbour rules (eight-way, a diagonal closed only when both side cells are
// blocked), so its costs are optimal. Flat arrays stamped per search, nothing shared with the
// finders under test.
#include <cstdint>
#include <optional>
#include <vector>

#include "scripts/utils/leapwise/walkability_map.h"

namespace path_bench {

class OctileAstar {
public:
    explicit OctileAstar(const leapwise::WalkabilityMap& map);

    // The optimal cost, or nullopt when the goal cannot be reached.
    std::optional<double> search(int startX, int startY, int goalX, int goalY);
    std::size_t expanded() const { return expanded_; }

private:
    const leapwise::WalkabilityMap& map_;
    std::vector<double> g_;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint32_t> closed_;
    std::uint32_t stamp_ = 0;
    std::size_t expanded_ = 0;
};

}  // namespace path_bench
