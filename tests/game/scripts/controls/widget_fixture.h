#pragma once
// Widgets on a headless runtime: touches go straight through the game's touch dispatcher, the
// controller layer hears a plain key and axis dispatcher, timers and the clock move with step().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/controls/controller_fixture.h"
#include "platform/input/runtime_input.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "support/game_harness.h"

namespace controls_test {

struct WidgetTest : ControllerLayer {
    harness::GameHarness h;
    platform::RuntimeInput input{h.runtime()};

    WidgetTest() { components::services::setTouchDispatcher(&input.input().touches()); }
    ~WidgetTest() override {
        components::services::setTouchDispatcher(nullptr);
        controls::FocusManager::setKeyEvents(nullptr);
        controls::setButtonSoundPlayer(nullptr);
    }

    // A connected controller on Android, as on a console.
    void startWithController() {
        start(ANDROID);
        plugIn("Joystick 1", "OUYA Game Controller");
    }

    bool touch(platform::TouchPhase phase, double x, double y, int id = 1) {
        return input.input().touches().dispatch({.phase = phase, .x = x, .y = y, .xStart = x, .yStart = y, .id = id});
    }
};

}  // namespace controls_test
