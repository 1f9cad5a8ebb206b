#include "scripts/map/tile_flags.h"

namespace map {

TileFlags decodeGid(std::uint32_t gid) {
    TileFlags flags;
    auto take = [&gid](std::uint32_t flag, bool& set) {
        set = (gid & flag) != 0;
        gid &= ~flag;
    };
    take(FLIP_H_FLAG, flags.flipH);
    take(FLIP_V_FLAG, flags.flipV);
    take(FLIP_D_FLAG, flags.flipD);
    flags.id = gid;
    return flags;
}

CornerOrder terrainOrder(const TileFlags& flags) {
    // The diagonal flip swaps x and y first, then the horizontal and vertical flips mirror.
    CornerOrder order{1, 2, 3, 4};
    for (int q = 0; q < 4; ++q) {
        int column = q % 2, row = q / 2;  // where the quadrant is on screen
        if (flags.flipV) row = 1 - row;   // undo the flips in reverse order to find its source
        if (flags.flipH) column = 1 - column;
        if (flags.flipD) std::swap(column, row);
        order[static_cast<std::size_t>(q)] = row * 2 + column + 1;
    }
    return order;
}

TileOrientation tileOrientation(const TileFlags& flags) {
    TileOrientation o;
    if (flags.flipD) {
        o.rotation = flags.flipH != flags.flipV ? 270 : 90;
        o.yScale = -1;
    }
    if (flags.flipV) o.yScale = -o.yScale;
    if (flags.flipH) o.xScale = -o.xScale;
    return o;
}

}  // namespace map
