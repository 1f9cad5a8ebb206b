// Rotatable sprites: direction sequences from a grid sheet, the sheet cache, and the choice of
// the sequence nearest an angle.
#include "scripts/utils/sprite.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/game_folders.h"
#include "platform/display/display_test_support.h"
#include "scripts/utils/graphics.h"

namespace {

namespace SpriteUtil = utils::SpriteUtil;

TEST(SpriteUtil, SequenceNearestTheAngleWithAFlooredModulo) {
    struct Case {
        double angle;
        int directions;
        const char* sequence;
    };
    // Angles wrap into one turn and then round to the nearest step of 360 / directions, with a
    // half going up. -23 wraps to 337, and 337 / 45 = 7.49 gives step 7, so 315; 337.5 / 45 = 7.5
    // gives step 8, which is 0 again. Among 16 the step is 22.5, and 101.25 is 4.5 steps, so
    // 112.5.
    const Case cases[] = {
        {0, 8, "0"},     {22.5, 8, "45"}, {22.4, 8, "0"},     {-90, 8, "270"},     {350, 8, "0"},
        {337.5, 8, "0"}, {-22.5, 8, "0"}, {-23, 8, "315"},    {-720, 8, "0"},      {100, 16, "90"},
        {101.25, 16, "112.5"}, {-100, 16, "270"}, {-179, 16, "180"}, {180, 16, "180"}, {-11.25, 16, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " among " << c.directions);
        EXPECT_EQ(SpriteUtil::chooseRotatableSpriteSequence(c.angle, 90, c.directions), c.sequence);
    }
}

// The display resources and the sheet cache are shared beyond one test. Both are set up afresh and
// dropped at the end, because a sheet left in the cache would decide the frame size for the next
// test that uses the same path.
class RotatableSprites : public testing::Test {
protected:
    void SetUp() override {
        // A small file standing for a 128 x 2048 sheet of 16 frames of 128 x 128.
        platform::testing::writeSolidPng(folders.resources() / "images/hero.png", 16, 256, {255, 255, 255, 255});
        utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(folders.resources().string()),
                                  {640, 960, 320, 480, false, false});
        SpriteUtil::releaseImageSheets();
    }
    void TearDown() override {
        SpriteUtil::releaseImageSheets();
        utils::GraphicsUtil::init(nullptr, {});
    }
    // Gives a complete set of parameters, so that a test changes only the field it is about. The
    // defaults make one column of 2048 / 128 = 16 frames, one for each direction.
    static SpriteUtil::RotatableSpriteParams hero(double framesPerDirection = 1, double sheetWidth = 128) {
        SpriteUtil::RotatableSpriteParams p;
        p.image = "images/hero.png";
        p.width = p.height = 128;
        p.sheetWidth = sheetWidth;
        p.sheetHeight = 2048;
        p.startingAngle = 90;
        p.framesPerDirection = framesPerDirection;
        return p;
    }
    gametest::GameFolders folders;
};

TEST_F(RotatableSprites, OneSequencePerDirectionFromTheStartingAngle) {
    auto params = hero();
    auto sprite = SpriteUtil::makeRotatableSprite(params);
    // The helper sets no directionTime, yet it reads 1000 once the sprite is made.
    EXPECT_EQ(params.directionTime, 1000);
    const std::vector<std::string> expected = {"90",  "112.5", "135", "157.5", "180", "202.5", "225", "247.5",
                                               "270", "292.5", "315", "337.5", "0",   "22.5",  "45",  "67.5"};
    // Sequences follow the sheet from 90 in steps of 360 / 16 = 22.5 and go on from 337.5 to 0.
    // Sheet frames count from 1, hence i + 1.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        sprite->setSequence(expected[i]);
        EXPECT_EQ(sprite->sheetFrame(), static_cast<int>(i) + 1);
        EXPECT_EQ(sprite->numFrames(), 1);
    }
    // A full turn is named 0, so there is no sequence 360.
    EXPECT_THROW(sprite->setSequence("360"), std::invalid_argument);
}

TEST_F(RotatableSprites, FirstSpriteOfAPathDecidesItsSheetUntilReleased) {
    auto first = hero();
    auto a = SpriteUtil::makeRotatableSprite(first);
    EXPECT_EQ(a->width(), 128);

    // Eight directions of 256 x 256 frames over the same file: the cached sheet's frames stay.
    auto coarse = hero();
    coarse.width = coarse.height = coarse.sheetWidth = 256;
    coarse.directionTime = 400;
    coarse.fillColor = platform::Color{1, 0, 0, 1};
    auto b = SpriteUtil::makeRotatableSprite(coarse);
    b->setSequence("135");
    // The sequences do follow the new parameters: eight directions make steps of 45, so 135 comes
    // second. The frame size is what stays with the cached sheet.
    EXPECT_EQ(b->sheetFrame(), 2);
    EXPECT_EQ(b->width(), 128);
    EXPECT_EQ(std::get<platform::Color>(b->fill()), (platform::Color{1, 0, 0, 1}));

    SpriteUtil::releaseImageSheets();
    // With the cache empty, the same parameters cut the file anew into frames 256 wide.
    EXPECT_EQ(SpriteUtil::makeRotatableSprite(coarse)->width(), 256);

    platform::testing::writeSolidPng(folders.resources() / "images/wide.png", 64, 256, {255, 255, 255, 255});
    auto wide = hero(4, 512);
    wide.image = "images/wide.png";
    auto c = SpriteUtil::makeRotatableSprite(wide);
    c->setSequence("67.5");
    // 512 / 128 = 4 columns and 2048 / 128 = 16 rows make 64 frames. At 4 for each direction, 67.5
    // is the sixteenth and last, so it starts at 15 * 4 + 1 = 61.
    EXPECT_EQ(c->sheetFrame(), 61);
    EXPECT_EQ(c->numFrames(), 4);
}

TEST_F(RotatableSprites, MissingParameterNamesItself) {
    struct Case {
        void (*clear)(SpriteUtil::RotatableSpriteParams&);
        const char* message;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {[](auto& p) { p.image.reset(); }, "Rotatable sprites must have an image param."},
        {[](auto& p) { p.width.reset(); }, "Rotatable sprites must have a width param."},
        {[](auto& p) { p.startingAngle.reset(); }, "Rotatable sprites must have a startingAngle param."},
        {[](auto& p) { p.framesPerDirection.reset(); }, "Rotatable sprites must have a framesPerDirection param."},
    };
    for (const auto& c : cases) {
        auto params = hero();
        c.clear(params);
        try {
            (void)SpriteUtil::makeRotatableSprite(params);
            // Without this line a call that does not throw would pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
