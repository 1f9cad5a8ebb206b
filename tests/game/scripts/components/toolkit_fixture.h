#pragma once
// A headless platform for the toolkit's tests: components made here appear on its stage, and
// transitions and sprites move only when the test steps frames.
#include <gtest/gtest.h>

#include <string>

#include "scripts/components/assertion.h"
#include "support/game_harness.h"

namespace components::testing {

class ToolkitTest : public ::testing::Test {
protected:
    harness::GameHarness harness;
};

// The message of the assertion `action` fails with, or "" when it does not fail.
template <typename F>
std::string assertionOf(F&& action) {
    try {
        action();
    } catch (const AssertionError& e) {
        return e.what();
    }
    return "";
}

}  // namespace components::testing
