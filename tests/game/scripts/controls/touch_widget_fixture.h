#pragma once
// A headless stage with the game's content and touch input routed to the toolkit, for the
// widgets' tests: touches arrive with the next frame step, as a finger's would.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/runtime_input.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/focusable.h"
#include "support/game_harness.h"

namespace controls_test {

class TouchWidgetTest : public ::testing::Test {
protected:
    TouchWidgetTest() : input(harness.runtime()) { components::services::setTouchDispatcher(&input.input().touches()); }
    ~TouchWidgetTest() override { components::services::setTouchDispatcher(nullptr); }

    void touch(platform::TouchPhase phase, double x, double y) {
        harness.touch(phase, x, y);
        harness.step();
    }
    void tap(double x, double y) {
        harness.tap(x, y);
        harness.step();
    }

    harness::GameHarness harness;
    platform::RuntimeInput input;
};

inline controls::FocusEvent focusEvent(controls::FocusEventType type) { return {.type = type}; }

// The message of the assertion `action` fails with, or "" when it does not fail.
template <typename F>
std::string assertionOf(F&& action) {
    try {
        action();
    } catch (const components::AssertionError& e) {
        return e.what();
    }
    return "";
}

}  // namespace controls_test
