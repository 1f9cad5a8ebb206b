// Session counters and their merge into the lifetime totals in "stats.json".
#include "scripts/services/stats.h"

#include <gtest/gtest.h>

#include "game/game_folders.h"

namespace {

using platform::Json;
using services::StatsRecord;
using services::StatsService;
using Type = services::StatsService::Type;

// Reads the file directly, so what the service wrote is checked without relying on its own
// getTotalStats.
Json totalsOnDisk(const gametest::GameFolders& folders) {
    return platform::decodeJson(gametest::contentOf(folders.documents() / "stats.json")).value();
}

TEST(StatsService, SessionsMergeIntoTheTotalsAsATable) {
    struct Case {
        const char* what;
        const char* before;  // "stats.json" before the session, or nullptr for none
        std::vector<std::pair<std::string_view, std::string>> counted;
        const char* after;
    };
    // Counts add up by kind and name: 12 kills of mob-01 and one more make 13, mob-03 starts at 1,
    // and the 4 shots fired stay as they were. In the last case the list under "hit" is no table
    // of names and "two" is no number, so both counters start again from nothing and reach 1,
    // while the unrelated "note" survives.
    const Case cases[] = {
        {"first session", nullptr, {{Type::FIRED, "pewpew-01"}, {Type::FIRED, "pewpew-01"}, {Type::FIRED, "pewpew-01"}},
         R"({"fired": {"pewpew-01": 3}})"},
        {"known name adds, new name joins, new kind joins", R"({"killed": {"mob-01": 12}, "fired": {"pewpew-01": 4}})",
         {{Type::KILLED, "mob-01"}, {Type::KILLED, "mob-03"}, {Type::HIT, "pewpew-01"}},
         R"({"killed": {"mob-01": 13, "mob-03": 1}, "fired": {"pewpew-01": 4}, "hit": {"pewpew-01": 1}})"},
        {"empty session", R"({"converted": {"mob-01": 2}})", {}, R"({"converted": {"mob-01": 2}})"},
        {"damaged counters are replaced, other members kept", R"({"hit": [1], "fired": {"x": "two"}, "note": "kept"})",
         {{Type::HIT, "mine-01"}, {Type::FIRED, "x"}}, R"({"hit": {"mine-01": 1}, "fired": {"x": 1}, "note": "kept"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gametest::GameFolders folders;
        // Without a starting document the file does not exist, and the merge has to create it.
        if (c.before) gametest::writeText(folders.documents() / "stats.json", c.before);
        StatsService stats;
        stats.startSession();
        for (const auto& [type, name] : c.counted) stats.recordPlusOne(type, name);
        const StatsRecord session = stats.endSession();
        // endSession returns the session's own counts, not the new totals, and leaves them in
        // place until the next startSession.
        EXPECT_EQ(session, stats.session());
        EXPECT_EQ(totalsOnDisk(folders), Json::parse(c.after));
    }
}

TEST(StatsService, EndingTwiceAddsTheSessionTwiceAndStartEmptiesIt) {
    gametest::GameFolders folders;
    StatsService stats;
    stats.startSession();
    stats.recordPlusOne(Type::CONVERTED, "mob-01");
    stats.endSession();
    // Ending does not empty the session, so its one conversion is merged again and the total
    // becomes 1 + 1 = 2. Callers have to end a session once.
    stats.endSession();
    EXPECT_EQ(StatsService::getTotalStats(), (StatsRecord{{"converted", {{"mob-01", 2}}}}));
    stats.startSession();
    // After startSession there is nothing left to merge, so this end leaves the total at 2.
    EXPECT_TRUE(stats.endSession().empty());
    EXPECT_EQ(StatsService::getTotalStats(), (StatsRecord{{"converted", {{"mob-01", 2}}}}));
}

TEST(StatsService, SumOfType) {
    const StatsRecord record{{"hit", {{"pewpew-01", 3}, {"mine-01", 2}}}, {"fired", {{"pewpew-01", 10}}}};
    // The names within one kind are added, 3 + 2 = 5, and the 10 under "fired" stay out. A kind
    // the record lacks sums to 0.
    EXPECT_EQ(StatsService::sumOfType(record, Type::HIT), 5);
    EXPECT_EQ(StatsService::sumOfType(record, Type::FIRED), 10);
    EXPECT_EQ(StatsService::sumOfType(record, Type::KILLED), 0);
}

TEST(StatsService, TotalsReadFromTheFileEveryTimeAndSurviveIntoTheNextRun) {
    gametest::GameFolders folders;
    EXPECT_TRUE(StatsService::getTotalStats().empty());
    {
        // The block ends the first service's life, so the second can know of the earlier shot only
        // through the file: 1 + 1 = 2.
        StatsService firstRun;
        firstRun.startSession();
        firstRun.recordPlusOne(Type::FIRED, "pewpew-02");
        firstRun.endSession();
    }
    StatsService secondRun;
    secondRun.startSession();
    secondRun.recordPlusOne(Type::FIRED, "pewpew-02");
    secondRun.endSession();
    EXPECT_EQ(StatsService::getTotalStats(), (StatsRecord{{"fired", {{"pewpew-02", 2}}}}));
    // The file is replaced behind the service's back: the fired total disappears at once, and 0.5,
    // which is no whole count, is dropped without costing its neighbour boss-01.
    gametest::writeText(folders.documents() / "stats.json", R"({"killed": {"boss-01": 1, "bad": 0.5}})");
    EXPECT_EQ(StatsService::getTotalStats(), (StatsRecord{{"killed", {{"boss-01", 1}}}}));
}

TEST(StatsService, AFailedWriteLeavesTheTotalsAndTheSession) {
    gametest::GameFolders folders;
    gametest::writeText(folders.documents() / "stats.json", R"({"fired": {"pewpew-01": 4}})");
    StatsService stats;
    stats.startSession();
    stats.recordPlusOne(Type::FIRED, "pewpew-01");
    // The failure comes just before the rename, when the new document has not yet taken the old
    // one's place, so the file still says 4 and not 5.
    folders.files().setBeforeRenameForTesting([] { return platform::Result<void>(platform::failure("disk full")); });
    EXPECT_THROW(stats.endSession(), std::runtime_error);
    EXPECT_EQ(totalsOnDisk(folders), Json::parse(R"({"fired": {"pewpew-01": 4}})"));
    // The session keeps its count too, so a failed write does not lose what was recorded.
    EXPECT_EQ(stats.session(), (StatsRecord{{"fired", {{"pewpew-01", 1}}}}));
}

}  // namespace
