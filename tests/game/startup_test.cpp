// The start-up sequence on a headless runtime: the splash, then the title; settings kept from one
// run to the next; a garbled settings document survived with its backup kept.
#include "startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config.h"
#include "game/startup_fixture.h"
#include "platform/files/test_folder.h"
#include "platform/json/json.h"
#include "scripts/controls/game_controller.h"
#include "scripts/globals.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/settings.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"
#include "support/game_harness.h"

namespace {

using Startup = StartupFixture;

// The scene is checked before any step, so the splash must already be current once the constructor
// returns; the title then has to follow from time passing alone, with no input.
TEST_F(Startup, GoesToTheSplashThenByItselfToTheTitle) {
    harness::GameHarness h(device("desktop"));
    startup::Game game(h.runtime());
    EXPECT_EQ(game.scenes().currentSceneName(), "scripts.scenes.splash");
    EXPECT_TRUE(utils::Platform::flags().IS_SIMULATOR);
    EXPECT_DOUBLE_EQ(utils::Screen::width(), h.runtime().screen().contentWidth);
    EXPECT_EQ(game.physics().pixelsPerMetre(), 100);
    h.step(125);  // the splash lasts about 3950 ms
    EXPECT_EQ(game.scenes().currentSceneName(), "scripts.scenes.title");
    EXPECT_NE(h.find("title"), nullptr);
}

// The records belong to one game: gameEquipment() keeps returning the same object across the
// change of scene, and a later game builds new ones.
TEST_F(Startup, TheSplashBuildsTheEquipmentRecordsOnceForTheWholeGame) {
    harness::GameHarness h(device("desktop"));
    {
        startup::Game game(h.runtime());
        EXPECT_TRUE(std::filesystem::exists(documents.path() / "equipment.json"));
        services::EquipmentService& first = services::gameEquipment();
        h.step(125);
        EXPECT_EQ(&services::gameEquipment(), &first);  // the title and later screens share it
    }
    // Once the game has ended, the next one builds its records anew from the documents.
    std::filesystem::remove(documents.path() / "equipment.json");
    // The deleted document has to be back as soon as the constructor returns, before a single
    // step, which shows that the new game did not simply go on with the old records.
    startup::Game again(h.runtime());
    EXPECT_TRUE(std::filesystem::exists(documents.path() / "equipment.json"));
}

TEST_F(Startup, PlatformFlagsComeFromTheIdentity) {
    harness::GameHarness h(device("fire-tv"));
    startup::Game game(h.runtime());
    EXPECT_TRUE(utils::Platform::flags().IS_FIRE_TV);
    EXPECT_TRUE(utils::Platform::flags().IS_AMAZON);
    EXPECT_FALSE(utils::Platform::flags().IS_SIMULATOR);
}

// The fallback is true and the saved value false, so a setting lost between the runs would show as
// true. The block ends the first game before the second one reads the folder.
TEST_F(Startup, SettingSavedInOneRunIsReadInTheNext) {
    {
        harness::GameHarness h(device("desktop"));
        startup::Game game(h.runtime());
        services::SettingsService::save(services::SettingsService::Setting::LOCK_ON, false);
    }
    harness::GameHarness h(device("desktop"));
    startup::Game game(h.runtime());
    EXPECT_FALSE(services::SettingsService::get(services::SettingsService::Setting::LOCK_ON, true));
}

TEST_F(Startup, GarbledSettingsAreSurvivedAndKeptAside) {
    // Cut off inside the word false, so the document does not parse. Reading lockOn as true below
    // shows that the fallback was used and nothing was guessed from the fragment.
    std::ofstream(documents.path() / "settings.json") << "{\"lockOn\": fal";
    harness::GameHarness h(device("desktop"));
    startup::Game game(h.runtime());
    h.step(125);  // the splash lasts about 3950 ms
    EXPECT_EQ(game.scenes().currentSceneName(), "scripts.scenes.title");
    EXPECT_TRUE(services::SettingsService::get(services::SettingsService::Setting::LOCK_ON, true));
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
        backups += entry.path().filename().string().starts_with("settings.corrupt-");
    EXPECT_EQ(backups, 1);
}

}  // namespace

namespace {

// The analytics events the stand-in wrote, in order.
std::vector<platform::Json> analyticsEvents(const std::filesystem::path& documents) {
    // The log holds one JSON value per line. If it does not exist, the loop never runs and the
    // list is empty.
    std::vector<platform::Json> events;
    std::ifstream lines(documents / "analytics.log");
    for (std::string line; std::getline(lines, line);) events.push_back(platform::Json::parse(line));
    return events;
}

// The threshold lives in the shared log and outlasts a game, so a game has to put back the level
// it found when it is destroyed. The inner block forces that moment.
TEST_F(Startup, TheLogPrintsFromTheThresholdAskedForUntilTheGameEnds) {
    std::vector<std::string> lines;
    utils::log.setWriter([&](std::string_view line) { lines.emplace_back(line); });
    const utils::LogLevel before = utils::log.currentLevel();
    harness::GameHarness h(device("desktop"));
    {
        startup::Game game(h.runtime(), {.logLevel = "warn"});
        EXPECT_EQ(utils::log.currentLevel(), utils::LogLevel::warn);
        h.step(5);
        for (const std::string& line : lines)
            EXPECT_TRUE(line.starts_with("warn") || line.starts_with("error")) << line;
    }
    EXPECT_EQ(utils::log.currentLevel(), before);
    // Without an option the game picks its threshold itself, and the earlier warn must not linger.
    startup::Game game(h.runtime());
    EXPECT_EQ(utils::log.currentLevel(), utils::LogLevel::debug) << "the start-up sequence's own threshold";
}

// The event is followed from end to end: the harness gains a controller, a step passes,
// detectControllers() notices it, and the analytics log is read back from the documents folder.
TEST_F(Startup, AControllerThatConnectsIsLoggedToAnalytics) {
    harness::GameHarness h(device("android-phone"));
    startup::Game game(h.runtime());
    Globals::dev() = false;  // developer builds send nothing
    h.addController("Acme Gamepad");
    h.step();
    GameController::detectControllers();
    std::vector<platform::Json> connected;
    for (const platform::Json& event : analyticsEvents(documents.path()))
        if (event["event"] == "Controller Connected") connected.push_back(event["params"]);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0]["displayName"], std::string(GameController::ControllerTypes::XBOX_360));
    EXPECT_EQ(connected[0]["type"], "joystick");
    // The descriptor is the key under which the controller is registered, which ties the event to
    // that entry.
    EXPECT_EQ(connected[0]["descriptor"], GameController::connectedControllers().begin()->first);
}

}  // namespace
