// String lookups by dotted id, and templates from data that are filled, never used as formats.
#include "scripts/services/strings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_folders.h"

namespace {

namespace StringsService = services::StringsService;

constexpr const char* STRINGS = R"({
  "buttons": {"play": "Play", "back": "Back", "off": false},
  "nested": {"deeper": {"still": "found"}},
  "": {"": "empty member"},
  "formatted": {"wave": "Wave %d Complete!", "greedy": "%s and %s", "cost": "%.1f gems,% s", "percent": "100%"}
})";

class StringsLookup : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::writeText(folders_.resources() / "r/localization/strings/en.json", STRINGS);
        StringsService::reload();
    }
    bool logged(const std::string& part) const {
        const auto& lines = folders_.logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    gametest::GameFolders folders_;
};

TEST_F(StringsLookup, IdsTable) {
    struct Case {
        const char* id;
        platform::Json expected;
        const char* warning;  // part of a warn line, or nullptr for none
    };
    const Case cases[] = {
        {"buttons.play", "Play", nullptr},
        {"buttons.nothing", "", nullptr},                 // group exists, name does not
        {"menus.play", "", nullptr},                      // no such group
        {"buttons.off", "", nullptr},                     // false counts as missing
        {"nested.deeper.still", "found", nullptr},        // any depth
        {"buttons.play.loud", "", "[play]"},              // a text where the id goes on
        {"buttons", platform::Json{{"play", "Play"}, {"back", "Back"}, {"off", false}}, nullptr},
        {"nothing", platform::Json(), nullptr},           // one part naming nothing: nothing
        {"", "", nullptr},
        {"buttons..play", "", nullptr},                   // the empty part names no member here
        {".", "empty member", nullptr},                   // ... but here it does
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::size_t before = folders_.logLines().size();
        EXPECT_EQ(StringsService::lookup(c.id), c.expected);
        if (c.warning) {
            ASSERT_EQ(folders_.logLines().size(), before + 1);
            EXPECT_NE(folders_.logLines().back().find("Was looking for an object called [play] and couldn't find it."),
                      std::string::npos);
        } else {
            EXPECT_EQ(folders_.logLines().size(), before);
        }
    }
}

TEST_F(StringsLookup, GetStringGivesTextsOnlyAndTheEmptyTextOtherwise) {
    EXPECT_EQ(StringsService::getString("buttons.back"), "Back");
    EXPECT_EQ(StringsService::getString("nothing"), "");
    EXPECT_EQ(StringsService::getString("buttons"), "");
    EXPECT_TRUE(logged("[buttons] names no text"));
}

TEST_F(StringsLookup, TemplatesAreFilledAndAMisfitIsReportedNotFormatted) {
    EXPECT_EQ(StringsService::getFormatted("formatted.wave", 12), "Wave 12 Complete!");
    // "% s" takes a text like "%s" (the space flag means nothing to texts, as in printf).
    EXPECT_EQ(StringsService::getFormatted("formatted.cost", 2.5, "ok"), "2.5 gems,ok");
    EXPECT_EQ(StringsService::getFormatted("formatted.missing", 1), "");
    // A template asking for more than the caller gives never reads past the arguments.
    EXPECT_EQ(StringsService::getFormatted("formatted.greedy", "one"), "%s and %s");
    EXPECT_TRUE(logged("[formatted.greedy] does not fit"));
    // %d of a text is refused, not reinterpreted.
    EXPECT_EQ(StringsService::getFormatted("formatted.wave", "ten"), "Wave %d Complete!");
    // A template ending in a lone % is shown as written.
    EXPECT_EQ(StringsService::getFormatted("formatted.percent"), "100%");
}

TEST_F(StringsLookup, LookupsKeepTheLoadedStringsUntilReload) {
    gametest::writeText(folders_.resources() / "r/localization/strings/en.json", R"({"buttons": {"play": "Go"}})");
    EXPECT_EQ(StringsService::getString("buttons.play"), "Play");
    StringsService::reload();
    EXPECT_EQ(StringsService::getString("buttons.play"), "Go");
}

TEST(StringsService, MissingOrBrokenFileRaisesTheReadersError) {
    gametest::GameFolders folders;
    EXPECT_THROW(StringsService::reload(), std::runtime_error);
    gametest::writeText(folders.resources() / "r/localization/strings/en.json", R"(["not", "groups"])");
    EXPECT_THROW(StringsService::reload(), std::runtime_error);
}

}  // namespace
