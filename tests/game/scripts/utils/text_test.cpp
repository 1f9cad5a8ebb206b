// Text heights: closed lines count once, the last 1.1 times; breaks inside words start lines.
#include "scripts/utils/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_folders.h"
#include "platform/display/text.h"
#include "scripts/utils/graphics.h"

namespace {

namespace TextUtil = utils::TextUtil;

class TextMeasuring : public testing::Test {
protected:
    void SetUp() override {
        // The fonts the build copies into the resource root.
        const std::filesystem::path system = "/usr/share/fonts/truetype";
        std::filesystem::create_directories(folders.resources() / "fonts");
        // The subfolders are dropped, so both fonts land directly in fonts/. copy_file throws when
        // its source is missing, so a machine without these fonts fails here and not in a
        // measurement.
        for (const char* font : {"roboto/unhinted/RobotoCondensed-Regular.ttf", "comfortaa/Comfortaa-Bold.ttf"})
            std::filesystem::copy_file(system / font, folders.resources() / "fonts" / std::filesystem::path(font).filename());
        utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(folders.resources().string()), {});
        // An empty text still has the height of one line, which becomes the unit for the expected
        // heights.
        line = platform::Text(utils::GraphicsUtil::displayResources(),
                              {.text = "", .font = "fonts/RobotoCondensed-Regular.ttf", .fontSize = 12})
                   .height();
        ASSERT_GT(line, 0);
    }
    void TearDown() override { utils::GraphicsUtil::init(nullptr, {}); }
    gametest::GameFolders folders;
    double line = 0;
};

TEST_F(TextMeasuring, HeightOfWrappedLines) {
    const double firstWord = TextUtil::getWidth(" aaaa");
    // A width of zero would make justOver negative and the overflow row meaningless.
    ASSERT_GT(firstWord, 0);
    const double justOver = firstWord - 3;  // " aaaa" fits; " aaaa bbbb" reaches width + 4
    struct Case {
        const char* name;
        std::optional<std::string> message;
        double width;
        double lines;
    };
    // The last column is one for each closed line plus 1.1 for the last: two breaks in a row close
    // two lines, one of them empty, so 2 + 1.1 = 3.1. A missing message still takes one line, and
    // a break that follows a space starts no new one.
    const Case cases[] = {
        {"no message", std::nullopt, 100, 1.1},
        {"one line", "aaaa bbbb", 1000, 1.1},
        {"two words overflowing", "aaaa bbbb", justOver, 2.1},
        {"break inside a word", "aaaa\nbbbb", 1000, 2.1},
        {"break after a space", "aaaa \nbbbb", 1000, 1.1},
        {"empty line between breaks", "aaaa\n\nbbbb", 1000, 3.1},
        {"doubled spaces make no word", "aaaa    bbbb", 1000, 1.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The heights are floating-point products, so they are compared within a small tolerance.
        EXPECT_NEAR(TextUtil::getHeight(c.message, c.width), c.lines * line, 1e-9);
    }
}

// Only the order of the widths is checked, as exact values would depend on the font files.
TEST_F(TextMeasuring, WidthGrowsWithTheTextAndTheSize) {
    EXPECT_LT(TextUtil::getWidth("ab"), TextUtil::getWidth("abab"));
    EXPECT_LT(TextUtil::getWidth("ab"), TextUtil::getWidth("ab", 24));
    EXPECT_GT(TextUtil::getWidth("ab", 12, utils::Fonts::titleFont), 0);
}

}  // namespace
