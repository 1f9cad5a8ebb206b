#pragma once
// A start of the game on a headless runtime with the player's documents in a fresh folder and
// the log kept quiet; the device profile picks what the game believes it runs on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "config.h"
#include "platform/files/test_folder.h"
#include "scripts/utils/log.h"
#include "testing/harness/harness.h"

class StartupFixture : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("HOGS_DOCUMENTS_ROOT", documents.path().c_str(), 1);
        utils::log.setWriter([](std::string_view) {});
    }
    void TearDown() override {
        ::unsetenv("HOGS_DOCUMENTS_ROOT");
        utils::log.setWriter(utils::Log::standardOutput());
    }
    static harness::HarnessOptions device(const char* profile) {
        harness::HarnessOptions options;
        options.identity = platform::SystemInfo::profileNamed(profile);
        options.contentArea = [](double s, double l) {
            const config::ContentArea a = config::contentArea(s, l);
            return platform::ContentSize{a.width, a.height};
        };
        return options;
    }

    platform::testing::TempFolder documents;
};
