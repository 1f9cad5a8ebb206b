// Bucket texts of fractions and durations, and parameters turned into texts in the caller's map.
#include "scripts/services/analytics.h"

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "platform/runtime/clock.h"
#include "scripts/globals.h"
#include "scripts/utils/platform.h"

namespace {

namespace A = services::AnalyticsService;

TEST(AnalyticsBuckets, Percentages) {
    // A bucket takes in its lower limit: 0.01 is already "1-10%" and 0.1 is "10-20%". Exactly 0
    // and exactly 1 have texts of their own, and values outside that range are named as such, not
    // clamped.
    const std::pair<double, const char*> cases[] = {{-0.1, "< 0%"},     {0, "0%"},        {0.005, "< 1%"},
                                                    {0.01, "1-10%"},    {0.1, "10-20%"},  {0.95, "90-100%"},
                                                    {1, "100%"},        {1.2, "> 100%"}};
    for (const auto& [f, text] : cases) EXPECT_EQ(A::normalizePercentage(f), text) << f;
}

TEST(AnalyticsBuckets, Durations) {
    EXPECT_EQ(A::normalizeMillisecondsToSeconds(999), "< 1 second");
    // The lower limit belongs to the bucket here too: 999 ms is under a second, 1000 ms opens "1-5
    // seconds" and 5000 ms the next one.
    EXPECT_EQ(A::normalizeMillisecondsToSeconds(1000), "1-5 seconds");
    EXPECT_EQ(A::normalizeMillisecondsToSeconds(5000), "5-10 seconds");
    EXPECT_EQ(A::normalizeMillisecondsToSeconds(30000), "> 30 seconds");
    EXPECT_EQ(A::normalizeMillisecondsToSeconds(-1), "negative time (this is probably a bug)");
    // One millisecond short of 30 minutes is still in the last closed bucket; the full 30 minutes
    // are already "> 30".
    EXPECT_EQ(A::normalizeMillisecondsToMinutes(30 * 60000 - 1), "25-30 minutes");
    EXPECT_EQ(A::normalizeMillisecondsToMinutes(30 * 60000), "> 30 minutes");
    EXPECT_EQ(A::normalizeMillisecondsToMinutes(90000), "1-5 minutes");
}

TEST(AnalyticsEvents, ParametersBecomeTextsAndOnlyADeviceSendsThem) {
    Globals::dev() = false;  // the test builds are development builds, which send nothing
    gametest::GameFolders folders;
    platform::ManualClock clock;
    platform::Analytics analytics(folders.files(), clock);
    analytics.start("");
    // The service gets a pointer to the local analytics and functions for the scene name and the
    // two memory figures. These are in bytes: 2097152 / 1024 / 1024 gives the 2 MB and 2048 / 1024
    // the 2 KB looked for below.
    A::connect({&analytics, [] { return std::string("scripts.scenes.title"); }, [] { return 2097152.0; }, [] { return 2048.0; }});

    for (const bool simulator : {true, false}) {
        utils::Platform::init({simulator ? "Linux" : "Android", "google", "x", simulator ? "simulator" : "device"});
        // Made anew in each round, because logEvent replaces the values in this map. The texts
        // appear on the simulator as well, although nothing is sent from there.
        A::Params params{{"flag", true}, {"count", 3}};
        A::logEvent("thing", params);
        EXPECT_EQ(params.at("flag"), "true");
        EXPECT_EQ(params.at("count"), "3");
    }
    Globals::dev() = true;
    // The platform is still the device of the last round, so the development flag alone keeps this
    // event out of the file.
    A::logEvent("dev build");
    Globals::dev() = false;
    A::logScene();
    const std::string log = gametest::contentOf(folders.documents() / "analytics.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;  // one "thing" and the scene
    EXPECT_NE(log.find(R"("event":"scene[scripts.scenes.title]")"), std::string::npos);
    const auto& lines = folders.logLines();
    // Log lines are compared by their ending, as other text may stand before the message.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("Memory = 2.000 KB"); }), lines.end());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("Texture Memory = 2.000000 MB"); }), lines.end());
    // Takes the pointer back before analytics and clock are destroyed at the end of this test; a
    // later event would otherwise reach a dead object.
    A::connect({});
    utils::Platform::init({"Linux", "none", "desktop", "simulator"});
}

}  // namespace
