#pragma once
// The walkability of a map's cells for one walkable value, packed as bits twice: row by row for
// runs along x and column by column for runs along y. It covers the grid and a border of one cell
// around it (read from the map where the map has cells there, blocked elsewhere), all that a run
// inside the grid looks at, so bit i of a line stands for cell i - 1. It is a copy, rebuilt
// whenever the map's cells generation or the walkable value differs from the one it was built
// for; maps change rarely next to how often they are searched.
#include <cstdint>
#include <vector>

#include "scripts/utils/leapwise/core/bit_line.h"
#include "scripts/utils/leapwise/walkability_map.h"

namespace leapwise {

class PackedWalkability {
public:
    // Brings the bits up to date with the cells of `map` over a grid of width by height.
    void refresh(const WalkabilityMap& map, int width, int height, int walkable);

    // Row y (column x) for y from -1 to the grid's height (x to its width).
    const BitWord* row(int y) const { return &rows_[static_cast<std::size_t>(y + 1) * rowWords_]; }
    const BitWord* column(int x) const { return &columns_[static_cast<std::size_t>(x + 1) * columnWords_]; }
    int rowWords() const { return static_cast<int>(rowWords_); }
    int columnWords() const { return static_cast<int>(columnWords_); }

    // The same answer as the map's cells, for cells of the grid and its border.
    bool operator()(int x, int y) const { return testBit(row(y), x + 1); }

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
