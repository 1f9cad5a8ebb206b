// Settings: the caller's default until a value is saved, read from the file on every query, and
// the analytics event of a change.
#include "scripts/services/settings.h"

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "scripts/utils/number.h"

namespace {

namespace SettingsService = services::SettingsService;
namespace Setting = services::SettingsService::Setting;

// The defaults passed in differ from the stored values, so each result shows which of the two the
// service gave. A saved false must win over a default of true, which a check of the value's truth
// instead of its presence would get wrong.
TEST(SettingsService, DefaultUntilSavedThenTheStoredValueEvenFalse) {
    gametest::GameFolders folders;
    EXPECT_TRUE(SettingsService::get(Setting::LOCK_ON, true));
    SettingsService::save(Setting::LOCK_ON, false);
    EXPECT_FALSE(SettingsService::get(Setting::LOCK_ON, true));
    SettingsService::save(Setting::MUSIC, 0.25);
    EXPECT_DOUBLE_EQ(SettingsService::get(Setting::MUSIC, 0.6), 0.25);
    // Two other settings are in the file by now, yet a key that was not saved still gives the
    // caller's default.
    EXPECT_EQ(SettingsService::get(Setting::GRAPHICS, 2), 2);
    EXPECT_TRUE(SettingsService::stored(Setting::SFX).is_null());

    // Every query reads the file: a change on disk is seen at once.
    gametest::writeText(folders.documents() / "settings.json", R"({"lockOn": true, "graphics": 1})");
    EXPECT_TRUE(SettingsService::get(Setting::LOCK_ON, false));
    EXPECT_EQ(SettingsService::get(Setting::GRAPHICS, 3), 1);
}

// The kind asked for is that of the default: the text "yes" is no boolean and true is no number,
// so neither is converted.
TEST(SettingsService, StoredValueOfTheWrongKindReadsAsTheDefault) {
    gametest::GameFolders folders;
    gametest::writeText(folders.documents() / "settings.json", R"({"lockOn": "yes", "music": true})");
    EXPECT_TRUE(SettingsService::get(Setting::LOCK_ON, true));
    EXPECT_DOUBLE_EQ(SettingsService::get(Setting::MUSIC, 0.6), 0.6);
}

// An equal value is silent only when it is true or a number. Saving false over a stored false
// still sends the event, while true over true does not.
TEST(SettingsService, ChangeEventUnlessAnEqualTrueOrNumberIsStored) {
    struct Case {
        const char* stored;  // the document before the save
        std::string_view key;
        platform::Json value;
        bool sent;
    };
    const Case cases[] = {
        {"{}", Setting::SFX, 1, true},
        {R"({"sfx": 1})", Setting::SFX, 1, false},
        {R"({"sfx": 1})", Setting::SFX, 0.5, true},
        {R"({"autoSurvey": false})", Setting::AUTO_SURVEY, false, true},
        {R"({"autoSurvey": true})", Setting::AUTO_SURVEY, true, false},
        {R"({"autoSurvey": true})", Setting::AUTO_SURVEY, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " <- " + platform::encodeJson(c.value));
        // New folders for each case start with an empty event list, so the count of one belongs to
        // this save alone.
        gametest::GameFolders folders;
        gametest::writeText(folders.documents() / "settings.json", c.stored);
        SettingsService::save(c.key, c.value);
        if (c.sent) {
            ASSERT_EQ(folders.events().size(), 1u);
            EXPECT_EQ(folders.events()[0].name, "setting.changed[" + std::string(c.key) + "]");
            // The event carries its value as text: a boolean as "true" or "false", a number as
            // Number::text writes it.
            EXPECT_EQ(folders.events()[0].params,
                      (services::AnalyticsSink::Params{{"value", c.value.is_boolean() ? (c.value.get<bool>() ? "true" : "false")
                                                                                      : utils::Number::text(c.value.get<double>())}}));
        } else {
            EXPECT_TRUE(folders.events().empty());
        }
        // The value must be in the file whether or not an event went out.
        EXPECT_EQ(SettingsService::stored(c.key), c.value);
    }
}

TEST(SettingsService, GarbledDocumentIsKeptAsideAndTheNextSaveStartsAfresh) {
    gametest::GameFolders folders;
    // The text breaks off inside false, so the whole document is unreadable and even its complete
    // music entry is not used.
    gametest::writeText(folders.documents() / "settings.json", R"({"music": 0.3, "lockOn": fa)");
    EXPECT_TRUE(SettingsService::get(Setting::LOCK_ON, true));
    SettingsService::save(Setting::SFX, 0.5);
    // The exact list shows that the query and the save together leave one copy aside, not one
    // each.
    EXPECT_EQ(folders.documentNames(),
              (std::vector<std::string>{"settings.corrupt-20270115-080000.json", "settings.json"}));
    EXPECT_EQ(gametest::contentOf(folders.documents() / "settings.corrupt-20270115-080000.json"),
              R"({"music": 0.3, "lockOn": fa)");
    EXPECT_DOUBLE_EQ(SettingsService::get(Setting::SFX, 1.0), 0.5);
}

}  // namespace
