/*
 * Checks the analytics log through the file it writes. After start, an event becomes one JSON line
 * with the time from the clock; before start, logging fails with an error naming the event and
 * creates no file. The clock is moved by hand, so whole lines can be compared.
 */
#include "platform/analytics/analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/files/test_folder.h"
#include "platform/json/json.h"

namespace platform {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest()
        : clock_(1'767'323'045),  // 2026-01-02 03:04:05 UTC
          files_(FolderRoots{temp_.path() / "docs", temp_.path() / "res", temp_.path() / "tmp"}),
          analytics_(files_, clock_) {}

    // A log that cannot be read counts as empty text and gives no lines.
    std::vector<std::string> lines() {
        std::vector<std::string> result;
        std::istringstream in(files_.read(Folder::documents, "analytics.log").valueOr(""));
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

    // Declared in order of need: files_ takes its folders from temp_, and analytics_ uses files_
    // and clock_.
    testing::TempFolder temp_;
    ManualClock clock_;
    Files files_;
    Analytics analytics_;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithTimeNameAndParams) {
    analytics_.start("K3YK3YK3YK3YK3YK3YK3");
    ASSERT_TRUE(analytics_.logEvent("scene[scripts.scenes.title]").ok());
    // 61,000 ms are one minute and one second, which takes 03:04:05 to 03:05:06.
    clock_.advance(61'000);
    ASSERT_TRUE(analytics_.logEvent("level.complete[1-1]", {{"won", "true"}, {"note", "two\nlines \"quoted\""}}).ok());

    const auto written = lines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], R"({"time":"2026-01-02T03:04:05Z","event":"scene[scripts.scenes.title]","params":{}})");
    // The newline inside the note must come out escaped, or the event would spread over two lines.
    // The params stand in key order, note before won, not in the order given.
    EXPECT_EQ(written[1],
              R"({"time":"2026-01-02T03:05:06Z","event":"level.complete[1-1]",)"
              R"("params":{"note":"two\nlines \"quoted\"","won":"true"}})");
    for (const std::string& line : written) EXPECT_TRUE(decodeJson(line).ok()) << line;
    EXPECT_EQ(files_.read(Folder::documents, "analytics.log")->find("K3YK3Y"), std::string::npos)
        << "the key never reaches the log";
}

TEST_F(AnalyticsTest, NothingIsWrittenBeforeStart) {
    Result<void> logged = analytics_.logEvent("graphics", {{"level", "2"}});
    ASSERT_FALSE(logged.ok());
    EXPECT_NE(logged.error().find("graphics"), std::string::npos);
    EXPECT_FALSE(files_.exists(Folder::documents, "analytics.log"));
}

}  // namespace
}  // namespace platform
