/*
 * Checks rounding to a number of decimals, both as a number and as text, against one table of
 * cases, and then the plain text form of numbers. The two results are listed apart because the
 * text carries what the number can't, such as kept zeros.
 */
#include "scripts/utils/number.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using utils::Number::round;
using utils::Number::roundText;

struct RoundCase {
    double number;
    int precision;
    double value;
    const char* text;
};

// The test library finds this by its argument's type and uses it to show a failing case; without
// it a case would be printed as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.number << " at " << c.precision; }

class NumberRoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(NumberRoundTest, RoundsHalfAwayFromZero) {
    const auto& c = GetParam();
    // The number is compared with a small tolerance that also takes -0 for 0, so only the text
    // check catches a negative zero, as for -0.4.
    EXPECT_DOUBLE_EQ(round(c.number, c.precision), c.value) << c.number << " at " << c.precision;
    EXPECT_EQ(roundText(c.number, c.precision), c.text) << c.number << " at " << c.precision;
}

// Halves move away from zero: 1.25 at one decimal is 12.5 tenths, which becomes 13 and gives 1.3,
// while -2.5 at none becomes -3.
INSTANTIATE_TEST_SUITE_P(Cases, NumberRoundTest,
                         testing::Values(RoundCase{7, 0, 7, "7"},       //
                                         RoundCase{7, 2, 7, "7.00"},    // a whole number keeps its zeros
                                         RoundCase{2.345, 1, 2.3, "2.3"},
                                         RoundCase{2.5, 0, 3, "3"},     //
                                         RoundCase{-2.5, 0, -3, "-3"},  //
                                         RoundCase{2.4, 0, 2, "2"},     //
                                         RoundCase{-0.5, 0, -1, "-1"},  //
                                         RoundCase{-0.4, 0, 0, "0"},    // no negative zero
                                         RoundCase{1.25, 1, 1.3, "1.3"},
                                         RoundCase{2.5, 2, 2.5, "2.5"},  // no trailing zeros added
                                         RoundCase{0.1 + 0.2, 1, 0.3, "0.3"},
                                         RoundCase{-123.456, 2, -123.46, "-123.46"}));

TEST(NumberText, ShortestFormWithFourteenSignificantDigits) {
    EXPECT_EQ(utils::Number::text(7), "7");
    EXPECT_EQ(utils::Number::text(0.1 + 0.2), "0.3");
    EXPECT_EQ(utils::Number::text(-2.5), "-2.5");
    EXPECT_EQ(utils::Number::text(1e20), "1e+20");
    // A third is cut to fourteen threes.
    EXPECT_EQ(utils::Number::text(1.0 / 3.0), "0.33333333333333");
}

}  // namespace
