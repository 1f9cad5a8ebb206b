#pragma once
// The equipment screens on a headless runtime: the shipped resources and strings, a documents
// folder of the test's own, the simulator's keyboard driving the focus rings and the back key,
// and an equipment service over a progress the test chooses.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/scripts/controls/widget_fixture.h"
#include "game/scripts/services/shipped_content.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/scenes/common.h"
#include "scripts/services/equipment.h"
#include "scripts/services/inventory.h"
#include "scripts/services/strings.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/screen.h"

namespace controls_test {

class Progress : public services::ProgressQueries {
public:
    bool everything = false;
    bool isLevelUnlocked(int, int) const override { return everything; }
    double survivalHighestWaveCompleted(int) const override { return everything ? 100 : 0; }
};

struct EquipScreenTest : WidgetTest {
    gametest::ShippedContent content;
    platform::Subscription screen{utils::Screen::attach(h.runtime())};
    Progress progress;
    std::unique_ptr<services::EquipmentService> service;

    EquipScreenTest() {
        start(DESKTOP);
        utils::GraphicsUtil::init(h.runtime().resources(), {});
        controls::FocusManager::setKeyEvents(&events);
        SceneCommon::init({.events = events, .timers = h.runtime().timers()});
        services::StringsService::reload();
    }
    ~EquipScreenTest() override {
        SceneCommon::clearAllBackHandlers();
        utils::EventBus::shared().clear();
        utils::GraphicsUtil::init(nullptr, {});
    }

    void loadService(bool everythingPlayed = true) {
        progress.everything = everythingPlayed;
        service = std::make_unique<services::EquipmentService>(services::EquipmentServiceHooks{.progress = &progress});
    }
    controls::GemCounterPtr gems(double count) {
        services::InventoryService::save(services::InventoryService::Item::GEM, count);
        return controls::GemCounter::create({.left = 10, .top = 10});
    }
    // A key as the simulator sends it (the focus rings and back handlers act on "up"); the back
    // key is heard from the timer pass after its handler was added.
    void tapKey(const std::string& key) {
        h.step();
        press(key);
        release(key);
    }
};

}  // namespace controls_test
