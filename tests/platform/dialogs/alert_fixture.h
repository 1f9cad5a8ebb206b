#pragma once
// A headless game at the phone's content size with the platform's alerts made before the
// game's own listeners, and a scene-wide object and a key listener standing for the game
// beneath, recording what reaches it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/alert_panel.h"
#include "platform/dialogs/native_alerts.h"
#include "platform/display/shapes.h"
#include "platform/input/runtime_input.h"
#include "testing/harness/harness.h"

namespace platform {

inline void PrintTo(const AlertResult& r, std::ostream* out) { *out << alertActionName(r.action) << " " << r.index; }

}  // namespace platform

namespace platform::testing {

inline harness::HarnessOptions phoneContent() {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{320, 568}; };
    return options;
}

class AlertFixture : public ::testing::Test {
protected:
    AlertFixture() : h(phoneContent()), input(h.runtime()), alerts(h.runtime(), input.input().events()) {
        floor = h.runtime().stage().scenes()->make<Rectangle>(4000, 4000);
        floor->addTouchListener([this](const TouchEvent& e) {
            gameHeard.push_back(std::string("touch ") + touchPhaseName(e.phase));
            return true;
        });
        gameKeys = input.input().events().addKeyListener([this](KeyEvent& e) {
            gameHeard.push_back(e.keyName + " " + keyPhaseName(e.phase));
            return true;
        });
        h.step();
    }

    // Shows an alert whose completion records its result.
    AlertHandle show(std::vector<std::string> buttons, std::string message = "Something happened.") {
        return alerts.showAlert("Title", std::move(message), std::move(buttons),
                                [this](const AlertResult& r) { results.push_back(r); });
    }

    Point centreOf(const DisplayObject& object) const {
        const Rect b = object.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tapButton(std::size_t index) {
        const Point p = centreOf(alerts.panel()->button(index));
        h.tap(p.x, p.y);
    }

    harness::Harness h;
    RuntimeInput input;
    NativeAlerts alerts;
    std::shared_ptr<Rectangle> floor;
    Subscription gameKeys;
    std::vector<std::string> gameHeard;
    std::vector<AlertResult> results;
};

}  // namespace platform::testing
