/*
 * Runs the controller layer against a dispatcher, a device list and an analytics log that all
 * belong to the test object. A test calls start with an identity, edits the list through plugIn
 * and unplug, and sends keys and axis moves through the dispatcher. Events the layer logs end up
 * in analytics for the test to inspect.
 */
#pragma once
// A controller layer on a plain input dispatcher and a device list the test fills, under a
// chosen identity; everything module-wide is put back afterwards.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/input/input_events.h"
#include "scripts/controls/game_controller.h"
#include "scripts/globals.h"
#include "scripts/utils/platform.h"

namespace controls_test {

inline const utils::Platform::Identity ANDROID{.platformName = "Android", .storeTarget = "google", .model = "Nexus 5",
                                               .environment = "device"};
inline const utils::Platform::Identity DESKTOP{.platformName = "Linux", .storeTarget = "none", .model = "Desktop",
                                               .environment = "simulator"};
inline const utils::Platform::Identity IPHONE{.platformName = "iPhone OS", .storeTarget = "apple", .model = "iPhone",
                                              .environment = "device"};

struct ControllerLayer : ::testing::Test {
    platform::InputEvents events;
    std::vector<platform::InputDevice> devices;
    std::vector<std::map<std::string, std::string>> analytics;

    // The layer holds callbacks that capture this object, so it is reset here, before the members
    // they read are destroyed.
    ~ControllerLayer() override {
        GameController::reset();
        Globals::debug() = {};
        utils::Platform::init({});
    }

    // The layer started under `identity`, as start-up does.
    void start(const utils::Platform::Identity& identity) {
        // The identity is set before init, and the reset lets one test start the layer twice under
        // different identities.
        utils::Platform::init(identity);
        GameController::reset();
        // The device list is returned as a fresh copy on each call, so a device plugged in after
        // start appears at the next query.
        GameController::init({.events = events,
                              .inputDevices = [this] { return devices; },
                              .logAnalyticsEvent =
                                  [this](const std::string& name, const std::map<std::string, std::string>& params) {
                                      auto entry = params;
                                      // The event name shares the map with the parameters and
                                      // would replace a parameter called "event".
                                      entry["event"] = name;
                                      analytics.push_back(entry);
                                  }});
    }
    void startWithDebugController(const utils::Platform::Identity& identity) {
        // Both flags are set before start so that init already finds them; they stay set until the
        // destructor clears them.
        Globals::debug().enabled = true;
        Globals::debug().controllerInput = true;
        start(identity);
    }

    void plugIn(const std::string& descriptor, const std::string& name, int axes = 6) {
        devices.push_back(GameController::makeDevice(descriptor, name, axes));
    }
    void unplug(const std::string& descriptor) {
        // Drops each entry with this descriptor, and an unknown one changes nothing. Only the list
        // changes; no event is dispatched.
        std::erase_if(devices, [&](const auto& d) { return d.descriptor == descriptor; });
    }

    void release(const std::string& key) { events.dispatchKey({.keyName = key, .phase = platform::KeyPhase::up}); }
    void press(const std::string& key) { events.dispatchKey({.keyName = key, .phase = platform::KeyPhase::down}); }
    bool axis(const std::string& descriptor, int number, double value) {
        return events.dispatchAxis({.descriptor = descriptor, .axisNumber = number, .normalizedValue = value});
    }
};

}  // namespace controls_test
