/*
 * Looks up each distance function by name and checks its value for positive and negative
 * differences; an unknown name gives an empty result.
 */
#include "scripts/utils/leapwise/core/heuristics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Case {
    const char* name;
    double dx, dy, expected;
};

TEST(Heuristics, EachNamedDistanceOfADifference) {
    const double root2 = std::sqrt(2.0);
    // CARDINTCARD for (3, -5) takes 3 diagonal steps of root 2 and 2 straight ones.
    for (const Case& c : {Case{"MANHATTAN", -3, 4, 7}, Case{"EUCLIDIAN", 3, -4, 5}, Case{"DIAGONAL", -3, 4, 4},
                          Case{"CARDINTCARD", 3, -5, 3 * root2 + 2}, Case{"CARDINTCARD", 0, 0, 0}}) {
        const auto heuristic = leapwise::heuristics::byName(c.name);
        ASSERT_TRUE(heuristic.has_value()) << c.name;
        EXPECT_DOUBLE_EQ((*heuristic)(c.dx, c.dy), c.expected) << c.name;
    }
    EXPECT_FALSE(leapwise::heuristics::byName("OCTILE").has_value());
    EXPECT_EQ(leapwise::heuristics::names().size(), 4u);
}

}  // namespace
