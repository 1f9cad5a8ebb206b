// The lines of each results overlay in their order, and the texts at their right ends: whole
// percentages truncated toward zero with their fraction, minutes and seconds, and numbers with
// their digits grouped by threes.
#include "scripts/overlays/results_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/services/strings.h"
#include "scripts/utils/string.h"
#include "game/scripts/scenes/menu_game_fixture.h"

namespace {

namespace Lines = overlays::ResultsLines;
using Item = levels::ResultsItem;
using Type = Item::Type;

// Looks the expected caption up by its string id and applies initcap, so the tests compare against
// the game's own strings and a changed wording does not break them.
std::string caption(const char* id) { return utils::initcap(services::StringsService::getString(id)); }

// Builds a stats record whose fired shots are split over two kinds: 5 becomes 2 and 3, so a line
// that read one kind alone would show the wrong total. All hits go to one kind. A count of 0 adds
// no entry, so shots(0, 0) is an empty record.
services::StatsRecord shots(int hits, int fired) {
    services::StatsRecord stats;
    if (hits) stats["hit"]["pewpew-01"] = hits;
    if (fired) stats["fired"]["pewpew-01"] = fired / 2, stats["fired"]["pewpew-02"] = fired - fired / 2;
    return stats;
}

TEST(ResultsLineTexts, EachTypeShowsItsOwnText) {
    // The percentages are given by hand because the text functions are called directly here. The
    // first three lines carry no type and still read as percentages. 200/3 is 66.67 and shows as
    // 66, not 67. 185999 ms is 185 whole seconds, so 3m5s with the last 999 ms dropped, and an
    // hour stays 60m0s because minutes do not roll over.
    const struct {
        Item line;
        std::string value, fraction;
    } cases[] = {
        {{.value = 2, .outOf = 3, .percentage = 200.0 / 3}, "(66%)", "2/3"},
        {{.value = 0, .outOf = 0, .percentage = 100}, "(100%)", "0/0"},
        {{.value = 15, .outOf = 10, .percentage = 150}, "(150%)", "15/10"},
        {{.type = Type::TIME, .value = 185999}, "3m5s", ""},
        {{.type = Type::TIME, .value = 59000}, "0m59s", ""},
        {{.type = Type::TIME, .value = 3600000}, "60m0s", ""},
        {{.type = Type::NUMBER, .value = 12345}, "12,345", ""},
        {{.type = Type::NUMBER, .value = 950}, "950", ""},
        {{.type = Type::NUMBER, .value = 0}, "0", ""},
        {{.type = Type::BONUS, .value = 5}, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines::valueText(c.line), c.value) << c.value;
        EXPECT_EQ(Lines::fractionText(c.line), c.fraction) << c.value;
    }
}

// The first run of digits may stand after a sign or a letter: "x12345y6789" gets its comma in
// 12345, while 6789 stays as it was. Text without digits, and empty text, comes back unchanged.
TEST(ResultsLineTexts, DigitsAreGroupedInTheFirstRunOnly) {
    const std::pair<const char*, const char*> cases[] = {{"1234567", "1,234,567"}, {"950", "950"},       {"1000", "1,000"},
                                                         {"-1200", "-1,200"},      {"x12345y6789", "x12,345y6789"},
                                                         {"", ""},                 {"none", "none"}};
    for (const auto& [text, grouped] : cases) EXPECT_EQ(Lines::groupDigits(text), grouped) << text;
}

// The captions come from the game's strings.
struct ResultsLinesTest : menutest::MenuGame {
    void SetUp() override { start(); }
};

TEST_F(ResultsLinesTest, TheCampaignAddsAccuracyTheBonusEnemiesLifeAndTime) {
    levels::LevelResult result{.worldIndex = 1, .levelIndex = 2, .won = true, .startingEnemies = 10, .killedEnemies = 14,
                               .totalHps = 200, .remainingHps = 50, .playTime = 65000};
    // The level's own line comes with neither type nor percentage, so both have to be filled in by
    // campaignLines: 3 of 4 gives 75.
    result.results = {{.caption = "Piglets rescued", .value = 3, .outOf = 4}};
    for (const bool lockOn : {true, false}) {
        SCOPED_TRACE(lockOn ? "lock-on" : "no lock-on");
        const std::vector<Item> lines = Lines::campaignLines(result, shots(3, 5), lockOn);
        std::vector<std::string> captions;
        for (const Item& line : lines) captions.push_back(line.caption);
        std::vector<std::string> expected = {"Piglets rescued", caption("words.accuracy")};
        // The bonus line stands between accuracy and enemies, and only when lock-on is off, which
        // moves every later line down by one.
        if (!lockOn) expected.push_back(caption("phrases.noLockOnBonus"));
        for (const char* id : {"words.enemies", "words.life", "words.time"}) expected.push_back(caption(id));
        ASSERT_EQ(captions, expected);

        EXPECT_EQ(lines[0].type, Type::PERCENTAGE) << "the level's own line gets the default type";
        EXPECT_DOUBLE_EQ(*lines[0].percentage, 75);
        EXPECT_DOUBLE_EQ(lines[1].value, 3);
        EXPECT_DOUBLE_EQ(lines[1].outOf, 5) << "fired shots of every kind";
        // This lift is added to the accuracy when the score is taken: 3 of 5 is 60, and 40 more
        // makes it 100.
        EXPECT_EQ(lines[1].autoBonus, 40);
        if (!lockOn) {
            EXPECT_EQ(lines[2].type, Type::BONUS);
            EXPECT_DOUBLE_EQ(lines[2].value, 5);
        }
        const Item& enemies = lines[lines.size() - 3];
        EXPECT_DOUBLE_EQ(enemies.value, 10) << "more killed than started counts the start";
        EXPECT_DOUBLE_EQ(*enemies.percentage, 100);
        EXPECT_DOUBLE_EQ(*lines[lines.size() - 2].percentage, 25);
        EXPECT_EQ(Lines::valueText(lines.back()), "1m5s");
    }
}

TEST_F(ResultsLinesTest, SurvivalShowsWavesEnemiesAccuracyTimeAndGems) {
    const levels::SurvivalResult result{.survivalLevelIndex = 1, .wavesCompleted = 4, .killedEnemies = 12345, .playTime = 1000};
    // The gem amount is handed in and shown as it is, not worked out from the waves. The empty
    // stats make accuracy 0 of 0, which counts as 100%, and the enemies are a plain grouped number
    // since survival has no starting total.
    const std::vector<Item> lines = Lines::survivalLines(result, shots(0, 0), 200);
    std::vector<std::string> captions, texts;
    for (const Item& line : lines) captions.push_back(line.caption), texts.push_back(Lines::valueText(line));
    EXPECT_EQ(captions, (std::vector<std::string>{caption("words.wavesCompleted"), caption("words.enemies"), caption("words.accuracy"),
                                                  caption("words.time"), caption("words.gems")}));
    EXPECT_EQ(texts, (std::vector<std::string>{"4", "12,345", "(100%)", "0m1s", "200"}));
    EXPECT_FALSE(lines[2].autoBonus.has_value()) << "no lift in survival";
}

}  // namespace
