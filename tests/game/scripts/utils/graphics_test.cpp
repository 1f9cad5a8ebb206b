// The graphics level: its default from the device, the image folder fallback and bordered sheets.
#include "scripts/utils/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_folders.h"
#include "platform/display/display_test_support.h"
#include "scripts/services/settings.h"

namespace {

namespace GraphicsUtil = utils::GraphicsUtil;

TEST(GraphicsUtil, DefaultLevelByPixelRatio) {
    // One device and the level it should get. The rows sit on the limits where they can: exactly
    // 1.5 already gives level 2, and exactly 2.5 gives level 3 on iOS but stays at 2 elsewhere. In
    // the last row the ratios are 1 and about 4.2, and the 1 decides.
    struct Case {
        double pixelShort, pixelLong;
        bool fireTv, ios;
        int level;
    };
    // The content area is 320 x 480; s is the smaller of the two pixel-to-content ratios.
    const Case cases[] = {
        {320, 480, false, false, 0},   // s = 1
        {400, 600, false, false, 1},   // 1.25
        {480, 720, false, false, 2},   // exactly 1.5
        {640, 1136, false, false, 2},  // 2
        {800, 1200, false, true, 3},   // exactly 2.5 on iOS
        {800, 1200, false, false, 2},  // and elsewhere
        {1536, 2048, false, true, 3},
        {1536, 2048, false, false, 2},
        {320, 480, true, false, 3},    // a Fire TV whatever its size
        {320, 2000, false, false, 0},  // the smaller ratio decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixelShort << "x" << c.pixelLong << (c.ios ? " iOS" : "")
                                        << (c.fireTv ? " Fire TV" : ""));
        EXPECT_EQ(GraphicsUtil::defaultGraphicsLevel({c.pixelShort, c.pixelLong, 320, 480, c.fireTv, c.ios}), c.level);
    }
}

// The graphics level and its resources are state shared by the whole process, so each test sets
// them up on its own folders and takes them away again.
class GraphicsLevels : public testing::Test {
protected:
    void SetUp() override {
        GraphicsUtil::init(std::make_shared<platform::DisplayResources>(folders.resources().string()), PHONE);
    }
    // Runs before folders is destroyed, so the shared state no longer refers to resources in a
    // folder that is about to go.
    void TearDown() override { GraphicsUtil::init(nullptr, {}); }
    void image(const std::string& path, int w, int h) {
        platform::testing::writeSolidPng(folders.resources() / path, w, h, {255, 255, 255, 255});
    }

    // 640 / 320 and 960 / 480 are both 2, which is level 2 on a device that is neither iOS nor a
    // Fire TV.
    static constexpr GraphicsUtil::Device PHONE{640, 960, 320, 480, false, false};  // level 2
    gametest::GameFolders folders;
};

TEST_F(GraphicsLevels, FirstReadingSendsTheLevelOnceAndASavedLevelWins) {
    EXPECT_EQ(GraphicsUtil::getGraphicsLevel(), 2);
    EXPECT_EQ(GraphicsUtil::getGraphicsLevel(), 2);
    // Two readings but one event: only the first reports the level.
    ASSERT_EQ(folders.events().size(), 1u);
    EXPECT_EQ(folders.events()[0].name, "graphics");
    EXPECT_EQ(folders.events()[0].params, (services::AnalyticsSink::Params{{"level", "2"}}));

    services::SettingsService::save("graphics", 1);
    // Set up again with the same resources so that the next reading starts afresh and finds the
    // saved 1 instead of the 2 the device would give.
    GraphicsUtil::init(GraphicsUtil::displayResources(), PHONE);
    EXPECT_EQ(GraphicsUtil::getGraphicsLevel(), 1);
}

TEST_F(GraphicsLevels, ImageComesFromTheNextBetterFolderThatHasIt) {
    // Saving after SetUp is early enough, because the level is not read until it is first asked
    // for.
    services::SettingsService::save("graphics", 0);
    image("g/h/images/hero.png", 4, 4);
    image("g/l/images/gem.png", 4, 4);
    // At level 0 the search begins in g/l and moves up. The hero is only in g/h, so that path is
    // returned along with scale 2, the level of the folder it was found in.
    EXPECT_EQ(GraphicsUtil::getImagePath("images/hero.png"), "g/h/images/hero.png");
    EXPECT_EQ(GraphicsUtil::getImageScale("images/hero.png"), 2);
    // The leading slash is dropped and the backslash turned round before the search.
    EXPECT_EQ(GraphicsUtil::getImagePath("/images\\gem.png"), "g/l/images/gem.png");
    EXPECT_EQ(GraphicsUtil::getImageScale("/images\\gem.png"), 0);
    // An image found in no level folder keeps its path as given and reports scale 3.
    EXPECT_EQ(GraphicsUtil::getImagePath("images/none.png"), "images/none.png");
    EXPECT_EQ(GraphicsUtil::getImageScale("images/none.png"), 3);

    // Found once: a file that appears later is seen only after a level change.
    image("g/l/images/hero.png", 4, 4);
    EXPECT_EQ(GraphicsUtil::getImagePath("images/hero.png"), "g/h/images/hero.png");
    // Goes to level 1 and back so that the level really changes, which drops the remembered paths.
    // The next search then finds the new file in g/l.
    GraphicsUtil::setGraphicsLevel(1);
    GraphicsUtil::setGraphicsLevel(0);
    EXPECT_EQ(GraphicsUtil::getImagePath("images/hero.png"), "g/l/images/hero.png");
    EXPECT_EQ(services::SettingsService::get("graphics", 3), 0);
}

TEST_F(GraphicsLevels, ALevelOutsideTheTableIsRefusedAndChangesNothing) {
    image("g/m/images/hero.png", 4, 4);
    GraphicsUtil::setGraphicsLevel(1);
    // The values just outside each end, and the smallest int. That one is written as a subtraction
    // because 2147483648 does not fit in an int.
    for (const int level : {-1, 4, -2147483647 - 1}) {
        GraphicsUtil::setGraphicsLevel(level);
        EXPECT_EQ(GraphicsUtil::getGraphicsLevel(), 1) << level;
        // A refused level must leave the image paths and the saved setting alone too, not just the
        // level itself.
        EXPECT_EQ(GraphicsUtil::getImagePath("images/hero.png"), "g/m/images/hero.png") << level;
        EXPECT_EQ(services::SettingsService::get("graphics", 3), 1) << level;
    }
    const auto& lines = folders.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "warn:\tGraphics level -1 refused: the levels are 0 to 3."),
              lines.end());
}

TEST_F(GraphicsLevels, BorderedSheetScalesItsFramesAroundFixedBorders) {
    image("g/h/tiles.png", 144, 144);
    image("g/l/tiles.png", 80, 80);
    auto tileOptions = [] {
        GraphicsUtil::SheetOptions options;
        options.frameWidth = options.frameHeight = 64;
        options.border = 2;
        // Each frame has a border of 2 on both sides, so a row is 4 x (64 + 4) = 272, of which 16
        // is border.
        options.sheetContentWidth = options.sheetContentHeight = 272;  // 4 x 4 frames and their borders
        options.scaleMultipliers = {0.25, 0.25, 0.5, 1};
        return options;
    };
    GraphicsUtil::SheetOptions atHigh = tileOptions();
    // The call writes the scaled sizes back into the options, so every sheet needs a new set;
    // passing atHigh a second time would scale the 32 again.
    auto sheet = GraphicsUtil::newImageSheet("tiles.png", atHigh);
    EXPECT_EQ(atHigh.frameWidth, 32);
    // Level 2 has the multiplier 0.5, which applies to the frames but not to the borders: (272 -
    // 16) x 0.5 + 16 = 144. That is also the size of the image in g/h.
    EXPECT_EQ(atHigh.sheetContentWidth, 144);
    EXPECT_EQ(atHigh.sheetContentHeight, 144);
    EXPECT_EQ(sheet->file(), "g/h/tiles.png");
    EXPECT_EQ(sheet->numFrames(), 16);

    GraphicsUtil::setGraphicsLevel(0);
    GraphicsUtil::SheetOptions atLow = tileOptions();
    sheet = GraphicsUtil::newImageSheet("tiles.png", atLow);
    EXPECT_EQ(sheet->file(), "g/l/tiles.png");
    EXPECT_EQ(atLow.frameWidth, 16);
    // With 0.25 this is 64 + 16 = 80, the size of the image in g/l. Scaling the borders as well
    // would give 68 and shift the frames.
    EXPECT_EQ(atLow.sheetContentWidth, (272 - 16) * 0.25 + 16);

    GraphicsUtil::SheetOptions plain = tileOptions();
    // Without multipliers the sizes are left as given, whatever the level.
    plain.scaleMultipliers.clear();
    (void)GraphicsUtil::newImageSheet("tiles.png", plain);
    EXPECT_EQ(plain.frameWidth, 64);
}

TEST_F(GraphicsLevels, ImageRectTakesTheFileOfTheLevel) {
    image("g/h/images/button.png", 8, 4);
    auto parent = std::make_shared<platform::Group>();
    auto button = GraphicsUtil::newImageRect(*parent, "images/button.png", 100, 50);
    EXPECT_EQ(button->file(), "g/h/images/button.png");
    EXPECT_EQ(button->parent(), parent.get());
    // The size comes from the arguments, not from the 8 x 4 pixels of the file, so a button is
    // equally large at every level.
    EXPECT_EQ(button->width(), 100);
}

}  // namespace
