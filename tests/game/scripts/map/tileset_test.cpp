// Tilesets: frame counts with spacing, lookup by the highest firstgid, terrain corners, and
// frames cut where the picture has them.
#include "scripts/map/tileset.h"

#include <gtest/gtest.h>

#include "game/scripts/map/map_test_support.h"

namespace {

using namespace map;

TilesetData tilesetData(std::uint32_t firstgid, double w, double h, double spacing, double margin = 0) {
    TilesetData d;
    d.firstgid = firstgid;
    d.image = "maps/review_tiles.png";
    d.imagewidth = w;
    d.imageheight = h;
    d.tilewidth = d.tileheight = 64;
    d.spacing = spacing;
    d.margin = margin;
    return d;
}

TEST(Tileset, FrameCountsAndRange) {
    struct Case {
        double w, h, spacing, margin;
        int frames;
    };
    // At 660 wide with a spacing of 2, ten 64-pixel tiles and nine gaps take 658, and 330 holds
    // five rows, hence 50 frames. At 200 wide three tiles fit, and the 8 pixels left over make no
    // frame.
    const Case cases[] = {{512, 256, 0, 0, 32}, {660, 330, 2, 0, 50}, {662, 332, 2, 1, 50}, {200, 64, 0, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const Tileset t(tilesetData(1, c.w, c.h, c.spacing, c.margin));
        EXPECT_EQ(t.numFrames(), c.frames);
        // With firstgid 1 the last gid equals the frame count; the next id already lies outside.
        EXPECT_EQ(t.lastgid(), static_cast<std::uint32_t>(c.frames));
        EXPECT_TRUE(t.contains(static_cast<std::uint32_t>(c.frames)));
        EXPECT_FALSE(t.contains(static_cast<std::uint32_t>(c.frames) + 1));
    }
}

TEST(Tileset, SpacingWithoutMarginCutsFramesBetweenTheGaps) {
    maptest::MapFolders f;
    // 134 is four 32-pixel tiles and three gaps of 2, and 66 is two tiles and one gap. Frames
    // count from 1, so frame 4 starts at 3 x 34 = 102 and frame 5 opens the second row at 34.
    TilesetData d = tilesetData(1, 134, 66, 2);
    d.tilewidth = d.tileheight = 32;
    Tileset t(d);
    const auto& sheet = t.imageSheet();
    ASSERT_EQ(sheet->numFrames(), 8);
    EXPECT_EQ(sheet->framePixels(2).xMin, 34);
    EXPECT_EQ(sheet->framePixels(4).xMin, 102);
    EXPECT_EQ(sheet->framePixels(5).yMin, 34);
    EXPECT_EQ(sheet->framePixels(8).xMax, 134);
}

TEST(Tileset, TheHighestFirstgidSuppliesATileAndTerrainIsReadPerCorner) {
    maptest::MapFolders f;
    platform::Json doc = maptest::readData("review_old.json");
    platform::Json second = doc["tilesets"][0];
    // Gids from 5 on now fall in both tilesets, and the higher firstgid must win: 5 is frame 1 of
    // the second, not frame 5 of the first.
    second["firstgid"] = 5;
    second["tileproperties"] = platform::Json{{"0", {{"entityName", "second"}}}};
    doc["tilesets"].push_back(second);
    f.write("maps/two.json", doc);
    MapParams p = f.params("two.json");
    Map m(p);
    auto five = m.getTile(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->properties["entityName"], "second");
    EXPECT_EQ(five->frameIndex, 1);
    EXPECT_EQ(m.getTile(1 + FLIP_H_FLAG)->frameIndex, 1);
    EXPECT_EQ(m.getTile(1).get(), m.getTile(1 + FLIP_V_FLAG).get());  // cached by the id without flags

    auto wall = m.getTile(3);
    EXPECT_EQ(wall->terrainNames[0], "wall");
    // Property names arrive here in lower case, while the map model keeps them as canWalk and
    // canFly.
    EXPECT_EQ(wall->terrainProperties[3], (TerrainValues{{"canfly", "false"}, {"canwalk", "false"}}));
    EXPECT_EQ(m.getTile(7)->terrainNames[2], "wall");  // the second tileset's wall
    // Read alone, the first tileset answers gid 7 with its own tile, which has terrain only in its
    // first two corners.
    Tileset first(map::JsonMap("review_old.json", "maps").getData().tilesets[0]);
    const TileInfo crate = first.getTile(7);
    EXPECT_EQ(crate.terrainNames[1], "wall");
    EXPECT_FALSE(crate.terrainNames[2]);
    EXPECT_TRUE(crate.terrainProperties[2].empty());
    EXPECT_EQ(m.getTile(40), nullptr);  // quietly: each caller says where in the map the id stands
    for (const std::string& line : f.folders.logLines()) EXPECT_EQ(line.find("Not tileset"), std::string::npos) << line;
}

}  // namespace
