#pragma once
// The walkability of a map's cells for one walkable value, packed as bits twice: row by row for
// runs along x and column by column for runs along y. It is a copy, so it is rebuilt whenever the
// map's cells generation or the walkable value differs from the one it was built for; maps change
// rarely next to how often they are searched.
#include <cstdint>
#include <vector>

#include "scripts/utils/leapwise/core/bit_line.h"
#include "scripts/utils/leapwise/walkability_map.h"

namespace leapwise {

class PackedWalkability {
public:
    // Brings the bits up to date with the cells of `map`.
    void refresh(const WalkabilityMap& map, int walkable);

    // Row y (column x), nullptr outside the grid.
    const BitWord* row(int y) const { return y >= 0 && y < height_ ? &rows_[static_cast<std::size_t>(y) * rowWords_] : nullptr; }
    const BitWord* column(int x) const {
        return x >= 0 && x < width_ ? &columns_[static_cast<std::size_t>(x) * columnWords_] : nullptr;
    }
    int rowWords() const { return static_cast<int>(rowWords_); }
    int columnWords() const { return static_cast<int>(columnWords_); }

private:
    void rebuild(const WalkabilityMap& map, int walkable);

    bool built_ = false;
    std::uint64_t generation_ = 0;
    int walkable_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::size_t rowWords_ = 0;
    std::size_t columnWords_ = 0;
    std::vector<BitWord> rows_;
    std::vector<BitWord> columns_;
};

}  // namespace leapwise
