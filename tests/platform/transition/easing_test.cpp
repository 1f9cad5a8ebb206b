/*
 * Compares the named easing functions with a table of reference values at the quarter points of
 * their time, then checks that unknown names give null. The functions are stateless to the test:
 * it looks one up by name and calls it with elapsed time, duration, start value and change.
 */
#include "platform/transition/easing.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct EasingCase {
    const char* name;
    double quarter, half, threeQuarters;  // value of a 0 -> 1 change at those fractions of the time
};

// Reference values worked out from the standard formulas.
const EasingCase CASES[] = {
    {"linear", 0.25, 0.5, 0.75},
    {"inQuad", 0.0625, 0.25, 0.5625},
    {"outQuad", 0.4375, 0.75, 0.9375},
    {"inOutQuad", 0.125, 0.5, 0.875},
    {"outCubic", 0.578125, 0.875, 0.984375},
    {"inExpo", 0.005524271728019903, 0.03125, 0.17677669529663687},
    {"outExpo", 0.8232233047033631, 0.96875, 0.99447572827198},
    {"inOutExpo", 0.015625, 0.5, 0.984375},
    {"outBounce", 0.47265625, 0.765625, 0.97265625},
    {"inBack", -0.06413656250000001, -0.08769750000000004, 0.1825903124999999},
    {"outBack", 0.8174096875000001, 1.0876975, 1.0641365625},
};

}  // namespace

TEST(Easing, NamedFunctionsHitTheirReferenceValuesAndBothEnds) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        const Easing f = easing::byName(c.name);
        ASSERT_NE(f, nullptr);
        // Both ends are held to a tighter tolerance than the middle. The bare formula for inExpo,
        // 2^(10(t - 1)), gives about 0.00098 at t = 0, so that curve passes only if its start is
        // treated apart.
        EXPECT_NEAR(f(0, 400, 0, 1), 0.0, 1e-12);
        EXPECT_NEAR(f(100, 400, 0, 1), c.quarter, 1e-9);
        EXPECT_NEAR(f(200, 400, 0, 1), c.half, 1e-9);
        EXPECT_NEAR(f(300, 400, 0, 1), c.threeQuarters, 1e-9);
        EXPECT_NEAR(f(400, 400, 0, 1), 1.0, 1e-12);
        // Start and change scale the curve.
        EXPECT_NEAR(f(100, 400, 10, -20), 10 - 20 * c.quarter, 1e-9);
    }
}

TEST(Easing, UnknownNameGivesNothing) {
    EXPECT_EQ(easing::byName("outElastic"), nullptr);
    EXPECT_EQ(easing::byName(""), nullptr);
    // Names are matched with their case: "outExpo" is known, this spelling is not.
    EXPECT_EQ(easing::byName("outexpo"), nullptr);
}
