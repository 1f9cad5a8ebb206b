/*
 * Checks how a colour list is brought to the 0 to 1 scale. One number above 1 anywhere, alpha
 * included, makes the whole list count as 0 to 255; otherwise the numbers stay as given. A missing
 * list means opaque white, and a list of two or five numbers is refused.
 */
#include "scripts/utils/color.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using utils::Color;
using utils::ColorList;

struct ColorCase {
    const char* name;
    ColorList given;
    ColorList expected;
};

class ColorScale : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorScale, AnyNumberAbove1MeansThe255Scale) {
    const ColorList got = Color(GetParam().given).components();
    // Has to stop the test on a mismatch, since the loop below indexes the expected list by the
    // length of the other.
    ASSERT_EQ(got.size(), GetParam().expected.size());
    // The table rounds 128 / 255 = 0.50196 to 0.502, hence the tolerance; it still tells 0.5 /
    // 255, about 0.002, from an unscaled 0.5.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], GetParam().expected[i], 1e-3) << i;
}

INSTANTIATE_TEST_SUITE_P(Lists, ColorScale,
                         ::testing::Values(ColorCase{"orange255", {255, 128, 0}, {1, 0.502, 0}},
                                           ColorCase{"whiteOn01", {1, 1, 1}, {1, 1, 1}},
                                           ColorCase{"blueOn01", {0, 0, 1}, {0, 0, 1}},
                                           ColorCase{"black", {0, 0, 0}, {0, 0, 0}},
                                           ColorCase{"halfAlphaWhite", {255, 255, 255, 128}, {1, 1, 1, 0.502}},
                                           ColorCase{"alphaAloneAbove1", {0.5, 0.5, 0.5, 2}, {0.5 / 255, 0.5 / 255, 0.5 / 255, 2.0 / 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Color, MissingListIsOpaqueWhite) {
    EXPECT_EQ(Color(std::optional<ColorList>{}).components(), (ColorList{1, 1, 1}));
    EXPECT_EQ(utils::displayColor(std::nullopt), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(utils::displayColor(ColorList{0, 0, 1}), (platform::Color{0, 0, 1, 1}));
}

TEST(Color, WrongLengthIsAClearError) {
    EXPECT_THROW(Color(ColorList{1, 1}), std::invalid_argument);
    EXPECT_THROW(Color(ColorList{1, 1, 1, 1, 1}), std::invalid_argument);
}

}  // namespace
