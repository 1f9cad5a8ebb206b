// The shipped strings document: every id the game's code looks up has a text, and every template
// fills with the arguments its callers give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "game/game_folders.h"
#include "game/scripts/services/shipped_content.h"
#include "scripts/services/strings.h"

namespace {

namespace StringsService = services::StringsService;

// Literal ids in the game's sources: any argument of a lookup, and any text that starts with a
// group of the strings document (ids kept in tables, such as display names by entity).
std::set<std::string> idsNamedInGameCode(const std::set<std::string>& groups) {
    const std::regex lookup(R"re((?:getString|getFormatted)\s*\(\s*"([^"]*)")re");
    const std::regex literal(R"re("([A-Za-z]+)\.([A-Za-z0-9_]+)")re");
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(HOGS_TEST_SOURCE_ROOT) / "game")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto m = std::sregex_iterator(text.begin(), text.end(), lookup); m != std::sregex_iterator(); ++m)
            ids.insert((*m)[1]);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), literal); m != std::sregex_iterator(); ++m)
            if (groups.contains((*m)[1])) ids.insert((*m)[0].str().substr(1, (*m)[0].length() - 2));
    }
    return ids;
}

platform::Json shippedDocument() {
    return platform::decodeJson(
               gametest::contentOf(std::filesystem::path(HOGS_TEST_RESOURCE_ROOT) / "r/localization/strings/en.json"))
        .value();
}

// A group holds texts, or groups of its own (the levels' lines are grouped by level); every
// text is found by its dotted id.
void expectTextsOnly(const std::string& id, const platform::Json& texts) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(texts.is_object());
    for (const auto& [name, text] : texts.items()) {
        if (text.is_object()) {
            expectTextsOnly(id + "." + name, text);
            continue;
        }
        EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << name;
        EXPECT_EQ(StringsService::getString(id + "." + name), text);
    }
}

TEST(ShippedStrings, EveryGroupHoldsTextsOnly) {
    gametest::ShippedContent content;
    StringsService::reload();
    const platform::Json document = shippedDocument();
    for (const auto& [group, texts] : document.items()) expectTextsOnly(group, texts);
}

TEST(ShippedStrings, EveryIdTheGameCodeUsesHasAText) {
    gametest::ShippedContent content;
    StringsService::reload();
    std::set<std::string> groups;
    const platform::Json document = shippedDocument();
    for (const auto& [group, texts] : document.items()) groups.insert(group);
    for (const std::string& id : idsNamedInGameCode(groups)) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(StringsService::getString(id).empty());
    }
}

TEST(ShippedStrings, TemplatesFillWithTheirCallersArguments) {
    gametest::ShippedContent content;
    StringsService::reload();
    struct Case {
        const char* id;
        std::vector<utils::Value> arguments;
    };
    const Case cases[] = {
        {"formatted.purchaseEquipment", {"Ammo", "Ice", "2,500"}},
        {"formatted.purchaseEquipmentQuantity", {10, "Ham Grenades", "2,000"}},
        {"formatted.purchaseSlot", {"ammunition", "1,000"}},
        {"formatted.unlockBasic", {"Accessory", "Top Hat"}},
        {"formatted.waveNumberComplete", {12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string text = StringsService::formatValues(c.id, c.arguments);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        for (const auto& argument : c.arguments) EXPECT_NE(text.find(utils::valueText(argument)), std::string::npos) << text;
    }
}

}  // namespace
