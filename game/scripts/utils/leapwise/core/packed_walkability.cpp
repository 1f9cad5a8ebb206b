/*
 * Packs the map's walkable cells into row bits and column bits, and skips the work while
 * generation, walkable value and size all match the last build. rebuild() reads the sizes from the
 * members, so refresh() sets them first.
 */
#include "scripts/utils/leapwise/core/packed_walkability.h"

namespace leapwise {

void PackedWalkability::refresh(const WalkabilityMap& map, int width, int height, int walkable) {
    if (built_ && generation_ == map.cellsGeneration() && walkable_ == walkable && width_ == width && height_ == height) {
        return;
    }
    width_ = width;
    height_ = height;
    rebuild(map, walkable);
    built_ = true;
    generation_ = map.cellsGeneration();
    walkable_ = walkable;
}

void PackedWalkability::rebuild(const WalkabilityMap& map, int walkable) {
    // The border adds two cells to a line: a grid 10 wide takes 12 bits, with x = -1 at bit 0 and
    // x = 10 at bit 11.
    rowWords_ = wordsFor(width_ + 2);
    columnWords_ = wordsFor(height_ + 2);
    rows_.assign(rowWords_ * static_cast<std::size_t>(height_ + 2), 0);
    columns_.assign(columnWords_ * static_cast<std::size_t>(width_ + 2), 0);
    for (int y = -1; y <= height_; ++y) {
        BitWord* line = &rows_[static_cast<std::size_t>(y + 1) * rowWords_];
        for (int x = -1; x <= width_; ++x) {
            if (!map.isWalkable(x, y, walkable)) continue;
            setBit(line, x + 1);
            setBit(&columns_[static_cast<std::size_t>(x + 1) * columnWords_], y + 1);
        }
    }
}

}  // namespace leapwise
