/*
 * Checks how a sheet is cut into frames and how the image store reports on files. Frame numbers
 * start at 1; `frame` gives a frame as declared, while `framePixels` gives its rectangle in the
 * file, which may be smaller than the declared sheet. Most sheets are built from a bare file size,
 * so no image is needed, and only the store test writes real files.
 */
#include "platform/display/image_sheet.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/image.h"
#include "tests/platform/display/display_test_support.h"

namespace platform {
namespace {

using testing::Rgba;

void expectRect(const Rect& r, double x0, double y0, double x1, double y1) {
    EXPECT_DOUBLE_EQ(r.xMin, x0);
    EXPECT_DOUBLE_EQ(r.yMin, y0);
    EXPECT_DOUBLE_EQ(r.xMax, x1);
    EXPECT_DOUBLE_EQ(r.yMax, y1);
}

TEST(ImageSheet, DeclaredContentSizeMapsOntoASmallerFile) {
    // Frames of 128 declared on a 512 x 256 sheet, loaded from a quarter-size file.
    ImageSheetOptions o;
    o.frameWidth = 128;
    o.frameHeight = 128;
    o.sheetContentWidth = 512;
    o.sheetContentHeight = 256;
    // The declared 512 x 256 holds 4 x 2 frames and the file is a quarter of that, so frame 6, at
    // (128, 128) as declared, starts at pixel (32, 32).
    const ImageSheet sheet("g/l/hero.png", {128, 64}, o);
    ASSERT_EQ(sheet.numFrames(), 8);
    // Frames run along the rows: frame 6 is the second of the second row.
    expectRect(sheet.framePixels(6), 32, 32, 64, 64);
    // The display size stays the declared one.
    EXPECT_DOUBLE_EQ(sheet.frame(6).width, 128);
    EXPECT_DOUBLE_EQ(sheet.frame(6).x, 128);
}

TEST(ImageSheet, BorderKeepsItsPixelsAroundEveryFrame) {
    ImageSheetOptions o;
    o.frameWidth = 64;
    o.frameHeight = 64;
    o.border = 2;
    // 4 x 4 frames of 64 with a border of 2: 256 + 16 across.
    const ImageSheet full("tiles.png", {272, 272}, o);
    ASSERT_EQ(full.numFrames(), 16);
    expectRect(full.framePixels(1), 2, 2, 66, 66);
    // Each frame takes 64 + 2 + 2 = 68 pixels, so the second column and row start at 68 + 2 = 70.
    expectRect(full.framePixels(6), 70, 70, 134, 134);

    // The same sheet at half size: frames of 32, borders still 2, (272 - 16) * 0.5 + 16 = 144.
    o.frameWidth = 32;
    o.frameHeight = 32;
    const ImageSheet half("g/m/tiles.png", {144, 144}, o);
    ASSERT_EQ(half.numFrames(), 16);
    // Frame 16 is in the fourth column and row. Each cell is 32 + 4 = 36 pixels, so it runs from
    // 110 to 142 both ways.
    expectRect(half.framePixels(16), 3 * 36 + 2, 3 * 36 + 2, 3 * 36 + 34, 3 * 36 + 34);
}

TEST(ImageSheet, ExplicitFramesAndAFrameCount) {
    ImageSheetOptions o;
    // Each entry is x, y, width, height in declared units. The file is half the declared size, so
    // the second one covers x 5 to 20 and y 0 to 10.
    o.frames = {{0, 0, 10, 20}, {10, 0, 30, 20}};
    o.sheetContentWidth = 80;
    o.sheetContentHeight = 40;
    const ImageSheet sheet("parts.png", {40, 20}, o);
    ASSERT_EQ(sheet.numFrames(), 2);
    expectRect(sheet.framePixels(2), 5, 0, 20, 10);

    ImageSheetOptions grid;
    grid.frameWidth = 10;
    grid.frameHeight = 10;
    // 16 frames would fit; the count limits the sheet to the first 3.
    grid.numFrames = 3;
    EXPECT_EQ(ImageSheet("g.png", {40, 40}, grid).numFrames(), 3);
}

TEST(ImageSheet, BadOptionsAndFramesAreClearErrors) {
    ImageSheetOptions tooMany;
    tooMany.frameWidth = 10;
    tooMany.frameHeight = 10;
    // Only 2 x 2 = 4 frames of 10 fit into 20 x 20, so asking for a fifth is refused.
    tooMany.numFrames = 5;
    EXPECT_THROW(ImageSheet("a.png", {20, 20}, tooMany), std::invalid_argument);
    // Default options give neither a frame size nor a list of frames.
    EXPECT_THROW(ImageSheet("a.png", {20, 20}, ImageSheetOptions{}), std::invalid_argument);

    ImageSheetOptions ok;
    ok.frameWidth = 10;
    ok.frameHeight = 10;
    const auto sheet = std::make_shared<const ImageSheet>("a.png", PixelSize{20, 20}, ok);
    // The sheet has frames 1 to 4, so 0 and 5 are the nearest numbers outside on either side.
    EXPECT_THROW(sheet->frame(0), std::out_of_range);
    EXPECT_THROW(sheet->frame(5), std::out_of_range);
    EXPECT_THROW(Image(sheet, 5), std::out_of_range);
}

TEST(ImageStore, KnowsSizesWithoutARendererAndRefusesBadFiles) {
    testing::TempRoot root("image-store");
    // Also creates the images folder that the corrupt file below is written into.
    testing::writeSolidPng(root / "images/sheet.png", 48, 16, Rgba{255, 0, 0, 255});
    {
        // The inner scope closes the stream, so the text is on disk before the store looks at it.
        std::ofstream corrupt(root / "images/corrupt.png", std::ios::binary);
        corrupt << "\x89PNG not really";
    }
    ImageStore store(root.str());
    EXPECT_TRUE(store.exists("images/sheet.png"));
    EXPECT_FALSE(store.exists("images/missing.png"));
    EXPECT_FALSE(store.exists("images"));  // a folder is not an image
    EXPECT_EQ(store.pixelSize("images/sheet.png"), (PixelSize{48, 16}));
    // A file that exists but cannot be read as an image has no size, just like a missing one;
    // building a sheet from it throws instead.
    EXPECT_EQ(store.pixelSize("images/corrupt.png"), std::nullopt);
    EXPECT_EQ(store.pixelSize("images/missing.png"), std::nullopt);

    ImageSheetOptions o;
    o.frameWidth = 16;
    o.frameHeight = 16;
    EXPECT_EQ(ImageSheet(store, "images/sheet.png", o).numFrames(), 3);
    EXPECT_THROW(ImageSheet(store, "images/corrupt.png", o), std::runtime_error);
}

}  // namespace
}  // namespace platform
