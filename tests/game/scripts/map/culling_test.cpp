// Culling: the area around the view, when a new culling is due, and the strips it touches.
#include "scripts/map/culling.h"

#include <gtest/gtest.h>

#include "game/scripts/map/map_test_support.h"

namespace {

using map::ViewportInfo;
using map::VisibleArea;

// The view is given by its centre and size, and the area adds five tiles (320 px) on each side:
// left is 500 - 160 - 320 = 20, right 500 + 160 + 320 = 980. The width, 960 / 64, is 15 tiles; the
// height, 820 / 64 = 12.8, is rounded up to 13. The first tile is rounded down, so a top of -10
// gives row -1, and the last is the first plus the size in tiles.
TEST(Culling, AreaAroundTheView) {
    const VisibleArea a = map::visibleArea({500, 400, 320, 180}, 64, 64, 100, 100, std::nullopt);
    EXPECT_EQ(a.left, 20);
    EXPECT_EQ(a.right, 980);
    EXPECT_EQ(a.top, -10);
    EXPECT_EQ(a.bottom, 810);
    EXPECT_EQ(a.visibleWidthInTiles, 15);
    EXPECT_EQ(a.visibleHeightInTiles, 13);
    EXPECT_EQ(a.leftTile, 0);
    EXPECT_EQ(a.rightTile, 15);
    EXPECT_EQ(a.topTile, -1);
    EXPECT_EQ(a.bottomTile, 12);

    const VisibleArea corner = map::visibleArea({100, 100, 640, 360}, 64, 64, 100, 100, std::nullopt);
    EXPECT_EQ(corner.leftTile, -3);   // floor(-540 / 64) is -9, clamped
    EXPECT_EQ(corner.rightTile, 11);  // counted from the unclamped -9
    EXPECT_EQ(corner.topTile, -3);
    EXPECT_EQ(corner.bottomTile, 9);

    // The far edges are clamped to three tiles past the map's size: 8 + 3 = 11 columns and 6 + 3 =
    // 9 rows, where the view alone would give 15 and 12.
    const VisibleArea small = map::visibleArea({500, 400, 320, 180}, 64, 64, 8, 6, std::nullopt);
    EXPECT_EQ(small.rightTile, 11);
    EXPECT_EQ(small.bottomTile, 9);
}

// The left edge starts at column 8 (520 / 64). Moving 128 px makes it 10, which is only two tiles
// off, so the previous 8 is kept; moving 192 px makes it 11, and the new edges are taken.
TEST(Culling, EdgesHoldUnlessTheyMoveByThreeTiles) {
    const VisibleArea before = map::visibleArea({1000, 1000, 320, 180}, 64, 64, 100, 100, std::nullopt);
    const VisibleArea twoTiles = map::visibleArea({1128, 1000, 320, 180}, 64, 64, 100, 100, before);
    EXPECT_EQ(twoTiles.leftTile, before.leftTile);
    EXPECT_EQ(twoTiles.rightTile, before.rightTile);
    const VisibleArea threeTiles = map::visibleArea({1192, 1000, 320, 180}, 64, 64, 100, 100, before);
    EXPECT_EQ(threeTiles.leftTile, before.leftTile + 3);
    EXPECT_EQ(threeTiles.rightTile, before.rightTile + 3);
}

TEST(Culling, ANewCullingIsDueAfterMoreThanOneAndAHalfTilesOrElevenFrames) {
    map::CullingState state;
    // With no earlier view to compare against, a culling is due at once, whatever the frame.
    EXPECT_TRUE(map::tileCullingDue(state, {0, 0, 320, 180}, 0, 64, 64));
    state.previousViewportInfo = ViewportInfo{0, 0, 320, 180};
    state.lastTilesCulledFrame = 0;
    struct Case {
        ViewportInfo view;
        int frame;
        bool due;
    };
    // One and a half tiles are 96 px, and the limit itself is not enough: 96 is not due, 96.5 is,
    // in either direction. A change of the view's width counts the same way (416 - 320 = 96 is not
    // due, 417 is). With a still view only the frames since the last culling matter.
    const Case cases[] = {
        {{96, 0, 320, 180}, 5, false},  {{96.5, 0, 320, 180}, 5, true}, {{0, -96.5, 320, 180}, 5, true},
        {{0, 0, 416, 180}, 5, false},   {{0, 0, 417, 180}, 5, true},    {{0, 0, 320, 180}, 10, false},
        {{0, 0, 320, 180}, 11, true},
    };
    for (const Case& c : cases) EXPECT_EQ(map::tileCullingDue(state, c.view, c.frame, 64, 64), c.due) << c.view.x << " " << c.frame;
}

// The review map culled through its frame step, with a camera the test moves.
class MapCulling : public testing::Test {
protected:
    MapCulling() {
        // The map asks for the view through this callback, so a test moves the camera by assigning
        // to view; while view is empty there is no camera.
        params.viewport = [this] { return view; };
        built = std::make_unique<map::Map>(params);
    }
    // Needs both the cell's own flag and a visible image on its first tile, so a cell marked
    // visible without a picture counts as not drawn. A place without a cell is not drawn either.
    bool drawn(int row, int column) {
        map::TileCell* cell = built->tilesByLocation.at(row, column);
        return cell && cell->visible && cell->tiles.front()->image && cell->tiles.front()->image->isVisible();
    }
    maptest::MapFolders f;
    map::MapParams params = f.params("review_old.json");
    std::optional<ViewportInfo> view;
    // Declared last, so the map is destroyed before the view its callback reads and the folders it
    // was loaded from.
    std::unique_ptr<map::Map> built;
};

TEST_F(MapCulling, NothingIsDrawnBeforeTheCameraThenOnlyTheArea) {
    built->frame();
    // A frame without a view is not counted, so the first culling still happens at frame 0.
    EXPECT_EQ(built->frameNbr, 0);
    EXPECT_EQ(built->tilesByLocation.visibleCells(), 0u);
    view = ViewportInfo{640, 360, 1280, 720};
    built->frame();
    const VisibleArea& area = *built->culling.visibleMapDimensions;
    // The unclamped left edge is -320 / 64 = -5, and the right one is counted from there: -5 + 30
    // = 25. Columns and rows below 0 have no cells, which is why the count below runs from 0 and
    // not from leftTile.
    EXPECT_EQ(area.leftTile, -3);
    EXPECT_EQ(area.rightTile, 25);
    EXPECT_TRUE(drawn(0, 0));
    EXPECT_TRUE(drawn(area.bottomTile, area.rightTile));
    EXPECT_FALSE(drawn(0, area.rightTile + 1));
    EXPECT_EQ(built->tilesByLocation.visibleCells(), static_cast<std::size_t>((area.bottomTile + 1) * (area.rightTile + 1)));
}

TEST_F(MapCulling, PanningShowsAndHidesOnlyTheStripsBetweenTheEdges) {
    view = ViewportInfo{1000, 1000, 1280, 720};
    built->frame();
    const VisibleArea before = *built->culling.visibleMapDimensions;
    const std::size_t shown = built->tilesByLocation.visibleCells();
    // 256 px is past both limits: more than 96 px, so a culling is due in the next frame, and at
    // least three tiles, so the edges move.
    view->x += 4 * 64;  // four tiles right
    built->frame();
    const VisibleArea after = *built->culling.visibleMapDimensions;
    EXPECT_EQ(after.leftTile, before.leftTile + 4);
    EXPECT_FALSE(drawn(10, before.leftTile));
    EXPECT_TRUE(drawn(10, after.leftTile));  // the new left edge itself stays drawn
    EXPECT_TRUE(drawn(10, after.rightTile));
    // Both areas lie wholly on the map and are equally large, so as many cells are shown as were
    // hidden.
    EXPECT_EQ(built->tilesByLocation.visibleCells(), shown);
    const std::size_t pooled = built->tilePool.pooledImages();
    EXPECT_GT(pooled, 0u);
    view->x -= 4 * 64;  // and back: the hidden columns return, their pictures come from the pool
    built->frame();
    EXPECT_TRUE(drawn(10, before.leftTile));
    EXPECT_FALSE(drawn(10, after.rightTile));
    EXPECT_EQ(built->tilesByLocation.visibleCells(), shown);
}

TEST_F(MapCulling, AJumpFartherThanTheAreaLeavesExactlyTheNewAreaDrawn) {
    view = ViewportInfo{160, 90, 320, 180};
    built->frame();
    view = ViewportInfo{2900, 1950, 320, 180};  // the far corner: the areas do not overlap
    built->frame();
    const VisibleArea& area = *built->culling.visibleMapDimensions;
    // Each cell is checked, not just the strips at the edges, so a cell left over from the first
    // area is found wherever it is. The area may reach past the map, so only cells on the map are
    // counted.
    std::size_t inside = 0;
    for (int row = 0; row < built->dimensions.rows; ++row)
        for (int column = 0; column < built->dimensions.columns; ++column) {
            const bool in = row >= area.topTile && row <= area.bottomTile && column >= area.leftTile && column <= area.rightTile;
            inside += in;
            EXPECT_EQ(drawn(row, column), in) << row << ", " << column;
        }
    EXPECT_EQ(built->tilesByLocation.visibleCells(), inside);
}

TEST_F(MapCulling, AStillCameraCullsTilesEveryElevenFrames) {
    view = ViewportInfo{1000, 1000, 1280, 720};
    std::vector<int> culled;
    for (int i = 0; i < 30; ++i) {
        built->frame();
        // The frame number has already advanced when frame() returns, so the frame just run is
        // frameNbr - 1. Thirty calls run frames 0 to 29, and the next culling would fall on 33.
        if (built->culling.lastTilesCulledFrame == built->frameNbr - 1) culled.push_back(built->frameNbr - 1);
    }
    EXPECT_EQ(culled, (std::vector<int>{0, 11, 22}));
}

// No frame has run here: which tiles a cell keeps is settled while the map is built, before any
// culling.
TEST_F(MapCulling, ASolidTileHidesWhatItsRecordDrewBefore) {
    // Row 3 holds flowers (solid) over the ground: the ground of another set stays; of the same set it goes.
    map::TileCell* cell = built->tilesByLocation.at(3, 3);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->tiles.size(), 1u);  // the ground drawn before the flower is covered
    EXPECT_EQ(cell->tiles.front()->gid, 5u);
}

}  // namespace
