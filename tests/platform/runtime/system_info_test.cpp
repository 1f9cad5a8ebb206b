/*
 * Checks the device profiles that SystemInfo can describe, first looked up by name and then chosen
 * through the HOGS_DEVICE variable. A table holds the expected fields for the known names, and the
 * second test drives the choice through the process environment. That environment is shared by the
 * whole test program, so the variable is removed again before the last check.
 */
#include "platform/runtime/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace platform;

TEST(SystemInfo, ProfilesSayWhatTheGameReadsOfThem) {
    struct Expect {
        const char* profile;
        const char* platformName;
        const char* store;
        const char* environment;
        bool androidInches;
    };
    const Expect cases[] = {
        {"desktop", "Linux", "none", "simulator", false},     {"android-phone", "Android", "google", "device", true},
        {"ouya", "Android", "ouya", "device", true},          {"fire-tv", "Android", "amazon", "device", true},
        {"ipad", "iPhone OS", "apple", "device", false},      {"iphone", "iPhone OS", "apple", "device", false},
    };
    // The loop visits only the names in the table, so this size check is what makes a new profile
    // fail until it has a row.
    ASSERT_EQ(SystemInfo::profileNames().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const auto info = SystemInfo::profileNamed(c.profile);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->platformName, c.platformName);
        EXPECT_EQ(info->storeTarget, c.store);
        EXPECT_EQ(info->environment, c.environment);
        EXPECT_EQ(info->androidDisplayWidthInches.has_value(), c.androidInches);
        EXPECT_LT(info->pixelWidth, info->pixelHeight);  // portrait terms
        // Skips the first five characters of the build and reads the digits after them; stoi
        // throws if no number starts there.
        EXPECT_GE(std::stoi(info->build.substr(5)), 2000);  // the current graphics generation
    }
    EXPECT_EQ(SystemInfo::profileNamed("fire-tv")->model.substr(0, 3), "AFT");
    EXPECT_EQ(SystemInfo::profileNamed("ipad")->model.substr(0, 4), "iPad");
    EXPECT_FALSE(SystemInfo::profileNamed("gameboy"));
}

TEST(SystemInfo, EnvironmentPicksTheProfileAndRefusesUnknownNames) {
    ::setenv("HOGS_DEVICE", "iphone", 1);
    EXPECT_EQ(SystemInfo::fromEnvironment().profile, "iphone");
    ::setenv("HOGS_DEVICE", "gameboy", 1);
    try {
        SystemInfo::fromEnvironment();
        // Reached only when nothing was thrown; without it an accepted name would pass unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"gameboy\""), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("fire-tv"), std::string::npos);
    }
    ::unsetenv("HOGS_DEVICE");
    EXPECT_EQ(SystemInfo::fromEnvironment().profile, "desktop");
}
