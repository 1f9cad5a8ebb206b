// Flip flags: the corner order of a tile's terrain and the turn and mirror of its picture.
#include "scripts/map/tile_flags.h"

#include <gtest/gtest.h>

namespace {

using namespace map;

TEST(TileFlags, EveryFlipCombination) {
    struct Case {
        bool h, v, d;
        CornerOrder order;
        TileOrientation orientation;
    };
    const Case cases[] = {
        {false, false, false, {1, 2, 3, 4}, {0, 1, 1}},   {false, false, true, {1, 3, 2, 4}, {90, 1, -1}},
        {false, true, false, {3, 4, 1, 2}, {0, 1, -1}},   {false, true, true, {2, 4, 1, 3}, {270, 1, 1}},
        {true, false, false, {2, 1, 4, 3}, {0, -1, 1}},   {true, false, true, {3, 1, 4, 2}, {270, -1, -1}},
        {true, true, false, {4, 3, 2, 1}, {0, -1, -1}},   {true, true, true, {4, 2, 3, 1}, {90, -1, 1}},
    };
    for (const Case& c : cases) {
        const std::uint32_t gid = 7 + (c.h ? FLIP_H_FLAG : 0) + (c.v ? FLIP_V_FLAG : 0) + (c.d ? FLIP_D_FLAG : 0);
        SCOPED_TRACE(gid);
        const TileFlags flags = decodeGid(gid);
        EXPECT_EQ(flags.id, 7u);
        EXPECT_EQ(flags.flipH, c.h);
        EXPECT_EQ(flags.flipV, c.v);
        EXPECT_EQ(flags.flipD, c.d);
        EXPECT_EQ(terrainOrder(flags), c.order);
        EXPECT_EQ(tileOrientation(flags), c.orientation);
    }
}

TEST(TileFlags, EachFlagIsItsOwnBit) {
    // Compared as numbers, a flag alone (id 0) would be read as the next lower flags.
    const TileFlags h = decodeGid(FLIP_H_FLAG);
    EXPECT_EQ(h.id, 0u);
    EXPECT_TRUE(h.flipH);
    EXPECT_FALSE(h.flipV);
    EXPECT_FALSE(h.flipD);
}

}  // namespace
