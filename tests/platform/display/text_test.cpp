/*
 * Measures one-line and wrapped texts with a real font and tests the word wrapping on its own. The
 * fixture's two helpers differ in the width: without one a text takes its measured size, with one
 * it wraps inside that width and grows in height. Since font metrics can vary, the font tests
 * compare texts with each other rather than with fixed pixel sizes. The wrapping test passes its
 * own measuring function and can therefore expect exact lines.
 */
#include "platform/display/text.h"

#include <gtest/gtest.h>

#include "tests/platform/display/display_test_support.h"

namespace platform {
namespace {

// Measuring needs no window: no video subsystem is started here.
class TextTest : public ::testing::Test {
protected:
    // No width is given, so the text stays on one line and is as wide as it measures.
    std::shared_ptr<Text> line(const std::string& s, double size = 20) {
        return std::make_shared<Text>(resources, TextOptions{.text = s, .font = testing::ROBOTO, .fontSize = size});
    }
    // Giving a width is what turns wrapping on.
    std::shared_ptr<Text> box(const std::string& s, double width, TextAlign align = TextAlign::left) {
        return std::make_shared<Text>(
            resources, TextOptions{.text = s, .font = testing::ROBOTO, .fontSize = 20, .width = width, .align = align});
    }
    DisplayResourcesPtr resources = std::make_shared<DisplayResources>("");
};

TEST_F(TextTest, OneLineWidthGrowsWithTheTextAndTheSize) {
    const auto a = line("Hog"), b = line("Hogsworth"), big = line("Hogsworth", 40);
    EXPECT_GT(a->width(), 0);
    EXPECT_GT(b->width(), a->width());
    // Twice the font size should give about twice the width; 1.8 leaves room for glyph widths that
    // do not scale exactly.
    EXPECT_GT(big->width(), 1.8 * b->width());
    EXPECT_DOUBLE_EQ(a->height(), b->height());
    EXPECT_GT(big->height(), b->height());
    EXPECT_EQ(line("")->width(), 0);
    EXPECT_GT(line("")->height(), 0);  // an empty line still has a height

    const double before = a->width();
    a->setText("Hogsworth");
    EXPECT_DOUBLE_EQ(a->width(), b->width());
    EXPECT_GT(a->width(), before);
    a->setWidth(5);  // a one-line text keeps its measured size
    EXPECT_DOUBLE_EQ(a->width(), b->width());
}

TEST_F(TextTest, WrappedBoxGrowsByLinesAndKeepsItsWidth) {
    const auto one = box("a few words", 400);
    const auto three = box("a few words that will not fit on one narrow line", 120);
    ASSERT_EQ(one->lines().size(), 1u);
    EXPECT_GE(three->lines().size(), 3u);
    EXPECT_DOUBLE_EQ(three->width(), 120);
    // The one-line box already includes the first line, so each further line adds one line skip:
    // three lines are two skips taller.
    EXPECT_NEAR(three->height() - one->height(), (three->lines().size() - 1) * three->lineSkip(), 1e-9);
    // This holds because no single word here is wider than 120; a longer word would stand alone
    // and stick out.
    for (const auto& l : three->lines()) EXPECT_LE(resources->fonts().lineWidth(testing::ROBOTO, 20, l), 120) << l;

    // Alignment moves lines, not the box.
    EXPECT_DOUBLE_EQ(box("a few words", 120, TextAlign::right)->height(), box("a few words", 120)->height());

    // A fixed height wins over the lines; a new width wraps again.
    auto fixed = std::make_shared<Text>(resources, TextOptions{.text = "x", .font = testing::ROBOTO, .width = 50.0, .height = 80.0});
    EXPECT_DOUBLE_EQ(fixed->height(), 80);
    three->setWidth(1000);
    EXPECT_EQ(three->lines().size(), 1u);
}

TEST(WrapText, BreaksAtSpacesAndLineBreaks) {
    // Every character is one unit wide. "aa bb" measures 5 and just fits a width of 5, while "aa
    // bb cc" measures 8 and has to break, which shows that the limit itself is allowed.
    auto chars = [](const std::string& s) { return static_cast<double>(s.size()); };
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"aa bb cc", 5, {"aa bb", "cc"}},
        {"aa bb cc", 100, {"aa bb cc"}},
        {"aa  bb", 100, {"aa bb"}},                      // runs of spaces make no empty words
        {"enormousword aa", 4, {"enormousword", "aa"}},  // a long word stands alone
        {"aa\nbb", 100, {"aa", "bb"}},
        {"aa\n\nbb", 100, {"aa", "", "bb"}},  // an empty line between breaks counts
        {"", 10, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.width, chars), c.lines) << c.text;
}

TEST_F(TextTest, AMissingFontIsAClearError) {
    try {
        Text t(resources, TextOptions{.text = "x", .font = "/nonexistent/font.ttf"});
        // Without this line the test would pass when the constructor does not throw at all.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message must name the font file, so that whoever reads the error knows which one
        // could not be loaded.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
