#pragma once
// A level's worth of player input on the test harness: documents in a temporary folder, the
// screen of the harness's window (1280 x 720, no physical size), the platform's touches and keys
// reaching the toolkit and the input modules, a controller layer, and every input event
// recorded as "NAME" or "NAME payload". Everything module-wide is put back afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "controller_fixture.h"
#include "game/scripts/components/toolkit_fixture.h"
#include "game/game_folders.h"
#include "platform/input/runtime_input.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/input.h"
#include "scripts/controls/key_events.h"
#include "scripts/globals.h"
#include "scripts/services/settings.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"
#include "support/game_harness.h"

namespace controls_test {

// Shortest text of a number, with -0 as 0 and tiny float noise rounded away.
inline std::string numberText(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    std::ostringstream out;
    out << (rounded == 0 ? 0.0 : rounded);
    return out.str();
}

class PlayerInputTest : public ::testing::Test {
protected:
    gametest::GameFolders folders;
    harness::GameHarness harness;
    platform::RuntimeInput input{harness.runtime()};
    platform::Subscription screen = utils::Screen::attach(harness.runtime());
    std::vector<platform::InputDevice> devices;
    std::vector<std::string> events;

    PlayerInputTest() {
        components::services::setTouchDispatcher(&input.input().touches());
        controls::KeyEvents::connect(&input.input().events());
        InputControl::reset();
        at(10'000);  // well past the sticks' first release reference, which is 0
    }
    ~PlayerInputTest() override {
        InputControl::reset();
        GameController::reset();
        Globals::debug() = {};
        utils::Platform::init({});
        controls::KeyEvents::connect(nullptr);
        components::services::setTouchDispatcher(nullptr);
    }

    // The platform and controller layer of a device; on Android a plugged-in pad connects.
    void startAs(const utils::Platform::Identity& identity) {
        utils::Platform::init(identity);
        GameController::reset();
        GameController::init({.events = input.input().events(), .inputDevices = [this] { return devices; }});
    }
    void plugInPad() {
        GameController::registerController(GameController::makeDevice("Joystick 1", "Xbox 360 Wireless Receiver", 6));
    }

    std::shared_ptr<components::AbsoluteLayout> layout = components::AbsoluteLayout::create();

    // init with the level's layout, then every input event recorded.
    void initInput(std::optional<bool> aimWithoutFire = std::nullopt) {
        InputControl::init({.layout = layout, .aimWithoutFire = aimWithoutFire});
        recordAll();
    }
    void recordAll() {
        for (int t = 0; t < InputControl::INPUT_TYPE_COUNT; ++t) {
            const auto type = static_cast<InputControl::InputType>(t);
            InputControl::registerListener(type, [this, type](InputControl::Payload payload) {
                std::string entry = InputControl::inputTypeName(type);
                if (payload) entry += " " + numberText(*payload);
                events.push_back(entry);
            });
        }
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }

    void setSetting(std::string_view key, bool value) { services::SettingsService::save(key, value); }

    void touch(platform::TouchPhase phase, double x, double y, int id = 2) { input.input().touch(phase, id, x, y); }
    void key(const std::string& name, bool down) {
        input.input().events().dispatchKey(
            {.keyName = name, .phase = down ? platform::KeyPhase::down : platform::KeyPhase::up});
    }
    void axis(int number, double value) {
        input.input().events().dispatchAxis(
            {.descriptor = "Joystick 1", .axisNumber = number, .normalizedValue = value});
    }
    // Touches carry no time of their own: the platform's clock is the event time.
    void at(double milliseconds) { harness.clock().set(milliseconds); }
};

}  // namespace controls_test
