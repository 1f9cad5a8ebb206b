/*
 * Checks a printf-style formatter that takes typed values. Conversions are matched to the values
 * in order; a missing value, a wrong kind or an unknown conversion throws, while values left over
 * are ignored.
 */
#include "scripts/utils/format.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using utils::formatText;

TEST(FormatText, PrintfConversionsOnValues) {
    EXPECT_EQ(formatText("damage.%s.%d", "boss-05", 12), "damage.boss-05.12");
    EXPECT_EQ(formatText("Memory = %.3f KB", 1234.56789), "Memory = 1234.568 KB");
    EXPECT_EQ(formatText("%5d|%-5d|%05.1f", 42, 7, 3.14159), "   42|7    |003.1");
    EXPECT_EQ(formatText("%x %X %o", 255, 255, 8), "ff FF 10");
    EXPECT_EQ(formatText("%d%%", 50), "50%");
    EXPECT_EQ(formatText("%g", 0.0001), "0.0001");
    EXPECT_EQ(formatText("%c", 65), "A");
    EXPECT_EQ(formatText("%.3s", std::string("abcdef")), "abc");
}

TEST(FormatText, WholeNumberConversionsDropTheFraction) {
    // The fraction is cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(formatText("%d %d", 2.9, -2.9), "2 -2");
}

TEST(FormatText, StringConversionWritesAnyValueAsLogLinesDo) {
    // %s takes values that are not strings too; an empty optional is written as nil.
    EXPECT_EQ(formatText("%s %s %s %s", 2.5, true, std::optional<int>{}, 10), "2.5 true nil 10");
}

TEST(FormatText, BadArgumentsAreClearErrors) {
    EXPECT_THROW(formatText("%d"), std::invalid_argument);
    EXPECT_THROW(formatText("%d", "twelve"), std::invalid_argument);
    EXPECT_THROW(formatText("%y", 1), std::invalid_argument);
    EXPECT_THROW(formatText("50%", 1), std::invalid_argument);
    try {
        formatText("%s and %f", "a", "b");
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The number counts the values after the format text, so "b" is #2.
        EXPECT_STREQ(e.what(), "bad argument #2 to 'format' (number expected, got string)");
    }
}

TEST(FormatText, ExtraArgumentsAreIgnored) { EXPECT_EQ(formatText("plain", 1, 2), "plain"); }

}  // namespace
