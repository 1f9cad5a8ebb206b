/*
 * Builds walkability maps from rows or text and gives their cells fresh generation numbers when
 * they change hands. Text is split into lines, turned into rows of character codes and passed to
 * fromRows, which checks the shape before filling the cells. The numbers come from one counter
 * shared by all maps, so equal numbers never stand for different contents.
 */
#include "scripts/utils/leapwise/walkability_map.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>

#include "scripts/components/assertion.h"
#include "scripts/utils/log.h"

namespace leapwise {

namespace {

// The first row tested sets the size every other row must have.
bool validRows(const std::vector<std::vector<int>>& rows) {
    // An empty list of rows passes, as the loop never runs.
    for (const auto& row : rows) {
        if (row.empty()) {
            utils::log.debug("bad type");
            return false;
        }
        if (row.size() != rows.front().size()) {
            utils::log.debug("bad size");
            return false;
        }
    }
    return true;
}

// The views point into the given text, which must outlive them.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = text.size();
        if (end > begin) result.push_back(text.substr(begin, end - begin));
        // In "ab\r\ncd" the next search starts at the line feed, finds an empty stretch and skips
        // it.
        begin = end + 1;
    }
    return result;
}

}  // namespace

std::uint64_t WalkabilityMap::nextCellsGeneration() {
    static std::atomic<std::uint64_t> last{0};
    // Only uniqueness matters, so relaxed ordering is enough even across threads. The first number
    // given out is 1.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The cells generation is left out of the list on purpose: its default initializer then draws a
// new number.
WalkabilityMap::WalkabilityMap(const WalkabilityMap& other)
    : width_(other.width_), height_(other.height_), cells_(other.cells_),
      hasJumpPointCache_(other.hasJumpPointCache_), jumpPointCacheGeneration_(other.jumpPointCacheGeneration_) {}

WalkabilityMap::WalkabilityMap(WalkabilityMap&& other) noexcept
    : width_(other.width_), height_(other.height_), cells_(std::move(other.cells_)),
      hasJumpPointCache_(other.hasJumpPointCache_), jumpPointCacheGeneration_(other.jumpPointCacheGeneration_) {
    other.cellsGeneration_ = nextCellsGeneration();
}

WalkabilityMap& WalkabilityMap::operator=(const WalkabilityMap& other) {
    // Copying first means that a failed allocation leaves this map unchanged, and that
    // self-assignment works.
    WalkabilityMap copy(other);
    return *this = std::move(copy);
}

WalkabilityMap& WalkabilityMap::operator=(WalkabilityMap&& other) noexcept {
    width_ = other.width_;
    height_ = other.height_;
    cells_ = std::move(other.cells_);
    hasJumpPointCache_ = other.hasJumpPointCache_;
    jumpPointCacheGeneration_ = other.jumpPointCacheGeneration_;
    cellsGeneration_ = nextCellsGeneration();
    other.cellsGeneration_ = nextCellsGeneration();
    return *this;
}

WalkabilityMap WalkabilityMap::fromRows(const std::vector<std::vector<int>>& rows) {
    components::require(validRows(rows), "Bad argument #1. Not a valid map");
    // Must come before the size is read, since front() on an empty vector is undefined.
    if (rows.empty()) return {};
    WalkabilityMap map(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // Written directly, not through set: nothing has read this map yet, so its first
            // generation covers the filling.
            map.cells_[map.index(static_cast<int>(x), static_cast<int>(y))] = rows[y][x];
        }
    }
    return map;
}

WalkabilityMap WalkabilityMap::fromText(std::string_view text) {
    const auto parsed = lines(text);
    std::vector<std::vector<int>> rows;
    for (const auto line : parsed) {
        components::require(line.size() == parsed.front().size(),
                            "Error parsing map, rows must have the same size!");
        auto& row = rows.emplace_back();
        // Reading bytes as unsigned keeps codes above 127 positive: 0xE9 gives 233, where a signed
        // char would give -23.
        for (const unsigned char cell : line) row.push_back(cell);
    }
    return fromRows(rows);
}

}  // namespace leapwise
