#pragma once
// The jump point finder's cache for one grid: per node and per direction a run enters it from,
// the jump point the run leads to or a dead end. Entries count only while their row's stamp is
// the walkability map's present cache generation, so dropping the cache is O(1); a row is
// cleared the first time it is written in a new generation. A run scanning cells for stored
// results so reads one byte a cell, not the nodes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace leapwise {

class JumpCacheStore {
public:
    // A stored dead end.
    static constexpr std::uint32_t DEAD_END = UINT32_MAX;

    JumpCacheStore(std::size_t width, std::size_t height)
        : width_(width), rowStamps_(height, 0), stored_(width * height, 0) {
        for (auto& slot : jumps_) slot.resize(width * height, DEAD_END);
    }

    // The eight unit steps, (0, 0) left out.
    static int slotOf(int dx, int dy) {
        static constexpr std::array<int, 9> SLOTS{0, 1, 2, 3, -1, 4, 5, 6, 7};
        return SLOTS[static_cast<std::size_t>((dy + 1) * 3 + (dx + 1))];
    }

    // The cell index of the stored jump point, DEAD_END, or nullopt when nothing is stored.
    std::optional<std::uint32_t> find(std::size_t row, std::size_t cell, int slot, std::uint32_t generation) const {
        if (rowStamps_[row] != stampOf(generation) || !(stored_[cell] & (1u << slot))) {
            return std::nullopt;
        }
        return jumps_[static_cast<std::size_t>(slot)][cell];
    }

    void store(std::size_t row, std::size_t cell, int slot, std::uint32_t generation, std::uint32_t result) {
        if (rowStamps_[row] != stampOf(generation)) {
            std::fill_n(stored_.begin() + static_cast<std::ptrdiff_t>(row * width_), width_, 0);
            rowStamps_[row] = stampOf(generation);
        }
        stored_[cell] = static_cast<std::uint8_t>(stored_[cell] | (1u << slot));
        jumps_[static_cast<std::size_t>(slot)][cell] = result;
    }

private:
    // A row's stamp is its generation plus one; 0 marks a row never written.
    static std::uint64_t stampOf(std::uint32_t generation) { return std::uint64_t{generation} + 1; }

    std::size_t width_;
    std::vector<std::uint64_t> rowStamps_;
    std::vector<std::uint8_t> stored_;  // one bit per direction
    std::array<std::vector<std::uint32_t>, 8> jumps_;
};

}  // namespace leapwise
