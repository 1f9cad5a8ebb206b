/*
 * Checks that the indicator turns in steps, keeps touches from the game while it is up and leaves
 * nothing behind once hidden, with the harness stepping frames and the fixture's `gameHeard`
 * telling what got through.
 */
#include "platform/dialogs/activity_indicator.h"

#include <gtest/gtest.h>

#include "alert_fixture.h"

namespace platform::testing {
namespace {

using ActivityIndicatorTest = AlertFixture;

TEST_F(ActivityIndicatorTest, TurnsOneSpokeAStepSwallowsTouchesAndGoes) {
    ActivityIndicator indicator(h.runtime());
    indicator.show();
    indicator.show();
    EXPECT_EQ(h.runtime().stage().top()->numChildren(), 1u);
    h.step();
    const double start = indicator.wheel()->rotation();
    // The cast truncates, so the added frame makes the count last longer than one spoke interval.
    const int perStep = static_cast<int>(ActivityIndicator::SPOKE_MS / FRAME_MS) + 1;
    h.step(perStep);
    EXPECT_DOUBLE_EQ(indicator.wheel()->rotation(), start + 360.0 / ActivityIndicator::SPOKES);
    h.step(perStep * ActivityIndicator::SPOKES);
    // A full round has passed since `start`, so the angle must have wrapped.
    EXPECT_LT(indicator.wheel()->rotation(), 360.0);

    h.tap(20, 20);
    h.step();
    EXPECT_TRUE(gameHeard.empty());
    h.pressKey("Space");
    h.step();
    EXPECT_EQ(gameHeard, (std::vector<std::string>{"space down", "space up"})) << "keys are the game's";

    indicator.hide();
    EXPECT_FALSE(indicator.isShown());
    EXPECT_EQ(h.find("activityIndicator"), nullptr);
    h.tap(20, 20);
    h.step();
    EXPECT_EQ(gameHeard.back(), "touch ended");
}

}  // namespace
}  // namespace platform::testing
