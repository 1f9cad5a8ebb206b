// Level scores to stars at and around every threshold.
#include "scripts/services/score.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ScoreService, StarsAtTheThresholds) {
    struct Case {
        double score;
        int stars;
    };
    // The results overlay rounds its mean to one decimal before it asks (89.96 shows as 90.0);
    // the thresholds themselves take the score as given.
    const Case cases[] = {{0, 0},     {39.9, 0},  {40, 1},    {64.9, 1}, {65, 2},  {74, 2},  {75, 3},
                          {89, 3},    {89.94, 3}, {89.96, 3}, {90, 4},   {100, 4}, {-5, 0},  {NAN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(services::ScoreService::scoreToStars(c.score), c.stars);
    }
}

}  // namespace
