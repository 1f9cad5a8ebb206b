/*
 * Pins down the edge cases of the string helpers: where split cuts and what it rejects, which
 * first letters initcap changes, and how beginsWith and endsWith treat empty and overlong
 * arguments. The split results are rows of a table run by one parameterized test; rejected
 * arguments have tests of their own, since they throw.
 */
#include "scripts/utils/string.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using utils::split;
using Pieces = std::vector<std::string>;

struct SplitCase {
    const char* text;
    const char* separator;
    // Limits the cuts, not the pieces: 1 turns switch.gate1.down into switch and gate1.down.
    // Without a value there is no limit.
    std::optional<int> nMax;
    bool pattern;
    Pieces expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// SplitCase to make failures readable.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << "\" at \"" << c.separator << '"'; }

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesThePartsBetweenSeparators) {
    const auto& c = GetParam();
    EXPECT_EQ(split(c.text, c.separator, c.nMax, c.pattern), c.expected) << "text: \"" << c.text << "\"";
}

// An empty text has no pieces, while a lone separator has an empty piece on each side. Separators
// at an end or side by side leave empty pieces too; none are merged away.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(SplitCase{"", ".", std::nullopt, false, {}},
                    SplitCase{"switch", ".", std::nullopt, false, {"switch"}},
                    SplitCase{"switch.gate1.down", ".", std::nullopt, false, {"switch", "gate1", "down"}},
                    SplitCase{"switch.gate1.down", ".", 1, false, {"switch", "gate1.down"}},
                    SplitCase{"switch.gate1.down", ".", 2, false, {"switch", "gate1", "down"}},
                    SplitCase{"switch.gate1.down", ".", 5, false, {"switch", "gate1", "down"}},
                    SplitCase{".a", ".", std::nullopt, false, {"", "a"}},
                    SplitCase{"a.", ".", std::nullopt, false, {"a", ""}},
                    SplitCase{"a..b", ".", std::nullopt, false, {"a", "", "b"}},
                    SplitCase{".", ".", std::nullopt, false, {"", ""}},
                    SplitCase{"mob-01, mob-02,mob-03", ", ", std::nullopt, false, {"mob-01", "mob-02,mob-03"}},
                    // A plain separator is not a pattern: "." matches only a dot.
                    SplitCase{"a.b", "[.]", std::nullopt, false, {"a.b"}},
                    SplitCase{"r/worlds\\paradise/1-1", utils::SLASH_PATTERN.data(), std::nullopt, true,
                              {"r", "worlds", "paradise", "1-1"}},
                    SplitCase{"/tmp\\", utils::SLASH_PATTERN.data(), std::nullopt, true, {"", "tmp", ""}},
                    SplitCase{"a/b\\c", utils::SLASH_PATTERN.data(), 1, true, {"a", "b\\c"}}));

TEST(Split, RejectsAnEmptySeparatorAndAnNMaxBelowOne) {
    EXPECT_THROW(split("a.b", ""), std::invalid_argument);
    EXPECT_THROW(split("a.b", ".", 0), std::invalid_argument);
    // The separator is checked even when the text is empty and there is nothing to cut.
    EXPECT_THROW(split("", "", std::nullopt), std::invalid_argument);
}

// The pattern x* matches zero characters at the start of abc, and a cut there would use up no
// text.
TEST(Split, RejectsAPatternThatMatchesAnEmptyText) {
    EXPECT_THROW(split("abc", "x*", std::nullopt, true), std::invalid_argument);
}

TEST(Initcap, UpperCasesOnlyALeadingLowerCaseLetter) {
    EXPECT_EQ(utils::initcap("hogsworth"), "Hogsworth");
    EXPECT_EQ(utils::initcap("zed"), "Zed");
    EXPECT_EQ(utils::initcap("Already"), "Already");
    EXPECT_EQ(utils::initcap("1st"), "1st");
    EXPECT_EQ(utils::initcap("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");  // é stays
    EXPECT_EQ(utils::initcap(""), "");
}

// An argument longer than the text must give false, without a read before the start or past the
// end of the shorter one.
TEST(BeginsEndsWith, EmptyArgumentsAndLongerSuffixes) {
    EXPECT_TRUE(utils::beginsWith("level", ""));
    EXPECT_TRUE(utils::endsWith("level", ""));
    EXPECT_TRUE(utils::beginsWith("callback.exit", "callback"));
    EXPECT_FALSE(utils::beginsWith("callback", "callback.exit"));
    EXPECT_TRUE(utils::endsWith("image.png", ".png"));
    EXPECT_FALSE(utils::endsWith("png", "image.png"));
    EXPECT_FALSE(utils::endsWith("image.png", ".jpg"));
}

}  // namespace
