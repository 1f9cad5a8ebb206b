#pragma once
// The game's Http over the real platform client, a local server and timers on a manual time:
// run() polls until a condition holds (or 5 s pass), advancing the timers' time as it goes.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "platform/http/local_http_server.h"
#include "scripts/utils/http.h"

namespace gametest {

struct HttpFixture : ::testing::Test {
    HttpFixture() { http.setConsole([this](std::string_view line) { console.emplace_back(line); }); }

    // Polls the client; each pass moves the timers on by 100 ms of manual time.
    bool run(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.update();
            client.waitForActivity(std::chrono::milliseconds(5));
            nowMs += 100;
            timers.update(nowMs);
        }
        return true;
    }

    std::string closedUrl() const {
        return "http://127.0.0.1:" + std::to_string(platform::testing::LocalHttpServer::closedPort()) + "/";
    }

    // How the server answers; set it before sending (the server's threads read it).
    platform::testing::LocalHttpServer::Route reply = [](const platform::testing::ReceivedRequest&) {
        return platform::testing::Reply{};
    };
    GameFolders folders;
    platform::testing::LocalHttpServer server{[this](const platform::testing::ReceivedRequest& r) { return reply(r); }};
    platform::Http client{folders.files()};
    platform::Timers timers;
    double nowMs = 0;
    utils::Http http{client, timers, folders.files(), [] { return std::int64_t{1'700'000'000}; }};
    std::vector<std::string> console;
};

}  // namespace gametest
