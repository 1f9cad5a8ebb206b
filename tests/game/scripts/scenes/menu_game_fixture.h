#pragma once
// The whole game started on a headless runtime under a chosen device, for the menu screens: the
// clock moves only with step(), the log is captured, the player's documents go to a fresh
// temporary folder, and frames can be stepped by milliseconds of game time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config.h"
#include "platform/files/test_folder.h"
#include "scripts/globals.h"
#include "scripts/utils/log.h"
#include "startup.h"
#include "support/game_harness.h"

namespace menutest {

inline constexpr double FRAME_MS = 1000.0 / 30.0;

struct MenuGame : ::testing::Test {
    platform::testing::TempFolder documents;
    std::vector<std::string> logLines;
    std::optional<harness::GameHarness> h;
    std::optional<startup::Game> game;
    // What start() starts the game with.
    startup::Game::Options gameOptions;
    // The resources start() reads; empty: the test build's.
    std::string resourceRoot;

    MenuGame() {
        Globals::dev() = false;  // the screens as a player's build shows them, unless a test says otherwise
        ::setenv("HOGS_DOCUMENTS_ROOT", documents.path().c_str(), 1);
        utils::log.setWriter([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~MenuGame() override {
        game.reset();
        h.reset();
        Globals::dev() = false;
        ::unsetenv("HOGS_DOCUMENTS_ROOT");
        utils::log.setWriter(utils::Log::standardOutput());
    }

    // Starts the game on the named device profile, after `adjust` has had its say on it.
    void start(const char* profile = "desktop", const std::function<void(platform::SystemInfo&)>& adjust = {}) {
        harness::HarnessOptions options;
        options.identity = platform::SystemInfo::profileNamed(profile);
        if (adjust) adjust(*options.identity);
        if (!resourceRoot.empty()) options.resourceRoot = resourceRoot;
        options.contentArea = [](double s, double l) {
            const config::ContentArea a = config::contentArea(s, l);
            return platform::ContentSize{a.width, a.height};
        };
        h.emplace(options);
        game.emplace(h->runtime(), gameOptions);
    }

    // Steps whole frames until at least `ms` more of game time has passed.
    void stepMs(double ms) { h->step(static_cast<int>(std::ceil(ms / FRAME_MS - 1e-9))); }
    // Steps as long as the next frame is not later than `ms` (game time since start).
    void stepTo(double ms) {
        while (now() + FRAME_MS <= ms + 1e-9) h->step();
    }
    double now() { return h->clock().milliseconds(); }
    std::string scene() { return game->scenes().currentSceneName(); }
    // Past the splash and the scene effect, onto the title.
    void toTitle() {
        stepMs(4100);
        ASSERT_EQ(scene(), "scripts.scenes.title");
    }
    // Steps until the scene changes (at most `ms`).
    void settle(double ms = 600) { stepMs(ms); }

    platform::DisplayObject* find(const std::string& name) const { return h->find(name); }
    // A mouse click at the centre of the named object.
    void click(const std::string& name) {
        platform::DisplayObject* object = find(name);
        ASSERT_NE(object, nullptr) << name;
        const platform::Rect r = object->contentBounds();
        h->tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
        h->step();
    }
    void press(const std::string& key) {
        h->pressKey(key);
        h->step();
    }
    std::size_t logCount(const std::string& part) const {
        std::size_t n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace menutest
