#pragma once
// The flip flags in the top bits of a tile id, and what they do to a drawn tile: which tileset
// corner each quadrant shows (for its terrain) and how the picture is turned and mirrored.
#include <array>
#include <cstdint>

namespace map {

inline constexpr std::uint32_t FLIP_H_FLAG = 2147483648u;
inline constexpr std::uint32_t FLIP_V_FLAG = 1073741824u;
inline constexpr std::uint32_t FLIP_D_FLAG = 536870912u;

struct TileFlags {
    std::uint32_t id = 0;  // without flags
    bool flipH = false, flipV = false, flipD = false;
};

// The flags are bits: a flag alone on id 0 is still that flag.
TileFlags decodeGid(std::uint32_t gid);

// Corners and quadrants count 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right; entry q - 1
// is the tileset corner shown in quadrant q.
using CornerOrder = std::array<int, 4>;
CornerOrder terrainOrder(const TileFlags& flags);

// The picture is scaled by (xScale, yScale), then turned clockwise by rotation degrees.
struct TileOrientation {
    double rotation = 0, xScale = 1, yScale = 1;
    bool operator==(const TileOrientation&) const = default;
};
TileOrientation tileOrientation(const TileFlags& flags);

}  // namespace map
