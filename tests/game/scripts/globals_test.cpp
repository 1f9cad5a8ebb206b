/*
 * Checks the debug switches, the developer flag and the listener for unhandled errors. All three
 * work on state shared by the whole program, so the fixture clears the debug flags and the error
 * handler before and after each test. It also redirects the log into a vector, which lets the
 * tests compare the exact lines or show that none were written.
 */
#include "scripts/globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace {

using Globals::DebugFlags;
using Globals::UnhandledErrorEvent;

class GlobalsTest : public testing::Test {
protected:
    GlobalsTest() {
        // The writer captures this, so it must be replaced before the fixture goes away; the
        // destructor body does so while logLines still exists.
        utils::log.setWriter([this](std::string_view line) { logLines.emplace_back(line); });
        Globals::debug() = {};
        Globals::registerErrorHandler(nullptr);
    }
    ~GlobalsTest() override {
        utils::log.setWriter(utils::Log::standardOutput());
        Globals::debug() = {};
        Globals::registerErrorHandler(nullptr);
    }
    std::vector<std::string> logLines;
};

TEST_F(GlobalsTest, EverythingStartsOff) {
    // A fresh object rather than Globals::debug(), so the defaults of the type are tested and not
    // the reset done by the fixture.
    const DebugFlags flags;
    // Pointers to members let one loop read every listed flag; a new flag has to be added to this
    // list by hand.
    for (bool DebugFlags::*flag :
         {&DebugFlags::enabled, &DebugFlags::attackRange, &DebugFlags::hitBox, &DebugFlags::sightRadius,
          &DebugFlags::movementFootprint, &DebugFlags::orders, &DebugFlags::physics, &DebugFlags::lockOn,
          &DebugFlags::fpsMonitor, &DebugFlags::screenShots, &DebugFlags::controllerInput,
          &DebugFlags::controllerOutput, &DebugFlags::forceVirtualInput, &DebugFlags::hideAds,
          &DebugFlags::unlockAllLevels}) {
        EXPECT_FALSE(flags.*flag);
    }
}

TEST_F(GlobalsTest, TheDeveloperFlagStartsAsTheBuildSaysAndEachRunStartsAfresh) {
    EXPECT_EQ(Globals::dev(), Globals::developmentBuild());
    EXPECT_TRUE(Globals::developmentBuild()) << "the test builds are development builds";
    // Set to the opposite of the build's value first, otherwise the reset would have nothing
    // visible to undo.
    Globals::dev() = !Globals::developmentBuild();
    utils::runningGame().reset();
    EXPECT_EQ(Globals::dev(), Globals::developmentBuild());
}

TEST_F(GlobalsTest, FpsMonitorActsAloneEveryOtherFlagNeedsTheMasterSwitch) {
    Globals::debug().fpsMonitor = true;
    Globals::debug().hitBox = true;
    EXPECT_TRUE(Globals::isDebugOn(&DebugFlags::fpsMonitor));
    EXPECT_FALSE(Globals::isDebugOn(&DebugFlags::hitBox));
    Globals::debug().enabled = true;
    EXPECT_TRUE(Globals::isDebugOn(&DebugFlags::hitBox));
    // The master switch only permits the other flags; physics was never set and stays off.
    EXPECT_FALSE(Globals::isDebugOn(&DebugFlags::physics));
}

TEST_F(GlobalsTest, WithoutAHandlerAnErrorIsLoggedDumpedAndLeftToThePlatform) {
    EXPECT_FALSE(Globals::unhandledErrorListener({"Error", "boom", "at main"}));
    // A false result leaves the error to the platform, and the log then holds one error line
    // followed by the event's fields in a fixed order.
    EXPECT_EQ(logLines, (std::vector<std::string>{"error:\tAn unhandled error has occurred.", "Error Event = {",
                                                  "\t[\"name\"] = \"Error\";", "\t[\"message\"] = \"boom\";",
                                                  "\t[\"stackTrace\"] = \"at main\";", "};"}));
}

TEST_F(GlobalsTest, TheRegisteredHandlerAnswersAndALaterOneReplacesIt) {
    std::vector<std::string> seen;
    // The handler's return value becomes the listener's result. Both handlers capture the local
    // vector by reference, so neither may run after this test body; the fixture unregisters the
    // last one.
    Globals::registerErrorHandler([&](const UnhandledErrorEvent& e) {
        seen.push_back("first " + e.message);
        return false;
    });
    EXPECT_FALSE(Globals::unhandledErrorListener({"Error", "one", ""}));
    Globals::registerErrorHandler([&](const UnhandledErrorEvent& e) {
        seen.push_back("second " + e.message);
        return true;
    });
    EXPECT_TRUE(Globals::unhandledErrorListener({"Error", "two", ""}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first one", "second two"}));
    // A registered handler replaces the logging completely, even when it returns false as the
    // first one does.
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
