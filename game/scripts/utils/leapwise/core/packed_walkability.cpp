#include "scripts/utils/leapwise/core/packed_walkability.h"

namespace leapwise {

void PackedWalkability::refresh(const WalkabilityMap& map, int walkable) {
    if (built_ && generation_ == map.cellsGeneration() && walkable_ == walkable) return;
    width_ = map.width();
    height_ = map.height();
    rebuild(map, walkable);
    built_ = true;
    generation_ = map.cellsGeneration();
    walkable_ = walkable;
}

void PackedWalkability::rebuild(const WalkabilityMap& map, int walkable) {
    rowWords_ = wordsFor(width_);
    columnWords_ = wordsFor(height_);
    rows_.assign(rowWords_ * static_cast<std::size_t>(height_), 0);
    columns_.assign(columnWords_ * static_cast<std::size_t>(width_), 0);
    const int* cells = map.data();
    for (int y = 0; y < height_; ++y) {
        const int* line = cells + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        BitWord* row = &rows_[static_cast<std::size_t>(y) * rowWords_];
        for (int x = 0; x < width_; ++x) {
            if (line[x] != walkable) continue;
            setBit(row, x);
            setBit(&columns_[static_cast<std::size_t>(x) * columnWords_], y);
        }
    }
}

}  // namespace leapwise
