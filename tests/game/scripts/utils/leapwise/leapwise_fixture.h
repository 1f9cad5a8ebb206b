#pragma once
// Shared helpers of the pathfinding tests: maps drawn as text ('.' walkable, anything else one
// blocker), paths as lists of cells, and the log lines written while a test runs.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripts/utils/leapwise/core/path.h"
#include "scripts/utils/leapwise/walkability_map.h"
#include "scripts/utils/log.h"

namespace leapwise_test {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

inline leapwise::WalkabilityMap drawnMap(const std::vector<std::string>& rows) {
    std::vector<std::vector<int>> cells;
    for (const auto& row : rows) {
        auto& line = cells.emplace_back();
        for (const char c : row) line.push_back(c == '.' ? 0 : 1);
    }
    return leapwise::WalkabilityMap::fromRows(cells);
}

inline Cells cellsOf(const leapwise::Path& path) {
    Cells cells;
    for (const leapwise::Node* node : path) cells.emplace_back(node->x, node->y);
    return cells;
}

// Collects the log's lines for its lifetime.
class LogLines {
public:
    LogLines() {
        utils::log.setWriter([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogLines() { utils::log.setWriter(utils::Log::standardOutput()); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const {
        for (const auto& line : lines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace leapwise_test
