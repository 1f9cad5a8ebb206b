// The statistics screen: what the list shows for a record, section by section (display names,
// counts, hits and accuracy cut toward zero, the no-statistics text), and the warning for a kill
// of a kind without a display name.
#include "scripts/scenes/stats.h"

#include <fstream>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/scenes/title.h"

namespace {

// Checks the statistics screen from the outside: a record is written as stats.json, the game is
// started and led through the title to the screen, and the list is read back as one flat run of
// texts. That run mixes headings, names and figures, so their order is checked along with their
// wording. Every case builds its own game.
const std::string NONE = scenes::NO_STATS_TEXT;

struct Stats : menutest::MenuGame {
    std::vector<std::string> shown(const platform::Json& record) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // start() runs. A null record writes no file, which is how the first run is set up.
        if (!record.is_null()) std::ofstream(documents.path() / "stats.json") << record.dump();
        start();
        toTitle();
        game->scenes().gotoScene(scenes::STATS_SCENE);
        h->step();
        // Casting to a reference throws if another scene is showing, so a failed entry ends the
        // test here.
        return dynamic_cast<scenes::StatsScene&>(*game->scenes().currentScene()).listTexts();
    }
};

TEST_F(Stats, TheListShowsEachSectionOfTheRecord) {
    const struct {
        const char* what;
        platform::Json record;
        std::vector<std::string> texts;
    } cases[] = {
        {"a first run", nullptr, {"Defeated", NONE, "Re-educated", NONE, "Accuracy", NONE}},
        {"bosses by their names",
         {{"killed", {{"boss-04", 1}, {"boss-05", 2}}}},
         {"Defeated", "The Sauce Boss", "1", "Duzivaz", "2", "Re-educated", NONE, "Accuracy", NONE}},
        {"conversions, and shots without a hit",
         {{"converted", {{"mob-01", 7}}}, {"fired", {{"pewpew-01", 5}}}},
         {"Defeated", NONE, "Re-educated", "Vido Enthusiast", "7", "Accuracy", "Bacon", "5 Fired", "0 Hits", "0% Accuracy"}},
        {"accuracy cut toward zero, and an ammunition without a name",
         {{"fired", {{"pewpew-01", 3}, {"pewpew-02", 3}, {"pewpew-03", 3}}},
          {"hit", {{"pewpew-01", 1}, {"pewpew-02", 2}, {"pewpew-03", 3}}}},
         {"Defeated", NONE, "Re-educated", NONE, "Accuracy", "Bacon", "3 Fired", "1 Hits", "33% Accuracy", "Carrot",
          "3 Fired", "2 Hits", "66% Accuracy", "pewpew-03", "3 Fired", "3 Hits", "100% Accuracy"}},
    };
    // Two hits in three shots are 66.67 percent and must show as 66, where rounding would give 67.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.record), c.texts);
        game.reset();
        h.reset();
        // The null record writes nothing, so a file left behind would stand in for it if the cases
        // were reordered.
        std::filesystem::remove(documents.path() / "stats.json");
    }
}

TEST_F(Stats, AKillOfAKindWithoutADisplayNameIsLeftOutWithAWarning) {
    const auto texts = shown({{"killed", {{"ally-01", 4}}}});
    // "Defeated" has neither an entry nor NONE below it: the record does hold a kill, so the
    // section does not count as empty.
    EXPECT_EQ(texts, (std::vector<std::string>{"Defeated", "Re-educated", NONE, "Accuracy", NONE}));
    EXPECT_EQ(logCount("There is no entity alias for the entity [ally-01]."), 1u);
    press("Backspace");
    settle();
    EXPECT_EQ(scene(), scenes::TITLE_SCENE);
}

}  // namespace
