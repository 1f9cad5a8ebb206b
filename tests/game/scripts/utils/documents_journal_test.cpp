// A journal left behind is finished only when every change in it fits its document's own shape:
// one that does not is kept aside whole before anything is written, and every document stays
// byte for byte as it was (a list is not set aside for being named, nothing grows too deep).
#include "scripts/utils/documents_journal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/game_folders.h"
#include "scripts/utils/documents.h"

namespace {

using gametest::contentOf;
using gametest::writeText;
namespace Documents = utils::Documents;

// What lies on disk before each recovery. The first three have a record at the top and the last a
// list, which no pointer may reach into. They are compared as text, so a rewrite that changed only
// the spacing would fail too.
const std::map<std::string, std::string> DOCUMENTS_BEFORE = {
    {"equipment.json", R"({"initialized": true, "top_hat": {"available": true}})"},
    {"inventory.json", R"({"gem": 5000})"},
    {"settings.json", R"({"music": 0.3})"},
    {"user_level_info.json", R"([[{"unlocked": true}]])"},
};

// Pastes its arguments in unescaped, so the value must already be JSON text: 5 gives a number, and
// a string would have to bring its own quotes.
std::string change(const std::string& document, const std::string& pointer, const std::string& value) {
    return R"({"document": ")" + document + R"(", "pointer": ")" + pointer + R"(", "value": )" + value + "}";
}

std::string journalOf(const std::string& changes) { return R"({"changes": [)" + changes + "]}"; }

std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct Case {
    const char* name;
    std::string journal;
    // Matched as a part of the log line, so the wording around it may vary.
    const char* why;  // what the log gives as the reason
};

// The journals here are all readable JSON and are refused for where a change would land. In the
// last case the first change fits on its own, yet the gems must stay at 5000 and not become 3500:
// a journal is checked to its end before its first change is applied.
TEST(JournalReplay, AChangeThatDoesNotFitItsDocumentKeepsTheJournalAsideAndEveryDocumentAsItWas) {
    // The case past the read limit adds up like this: the document's own record and the records
    // under a, b, c and d make 5 levels, and the 60 lists put at e bring it to 65, one more than a
    // document may have.
    const Case cases[] = {
        {"an empty pointer, which names the whole document", journalOf(change("settings.json", "", "5")),
         "it names the whole document"},
        {"a progress list as the target", journalOf(change("user_level_info.json", "/0/unlocked", "false")),
         "not a record"},
        {"a pointer 1000 deep", journalOf(change("inventory.json", repeated("/a", 1000), "1")), "nested too deep"},
        {"a value that nests the document past the read limit",
         journalOf(change("inventory.json", "/a/b/c/d/e", repeated("[", 60) + repeated("]", 60))), "unreadable"},
        {"a record replaced by a number", journalOf(change("equipment.json", "/top_hat", "5")),
         "would replace a record by a number"},
        {"a number replaced by a record", journalOf(change("inventory.json", "/gem", R"({"a": 1})")),
         "would replace a number by a record"},
        {"a pointer through a number", journalOf(change("inventory.json", "/gem/count", "1")), "[gem] is not a record"},
        {"the second of two changes does not fit",
         journalOf(change("inventory.json", "/gem", "3500") + ", " + change("equipment.json", "/top_hat", "true")),
         "would replace a record by a flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so a journal set aside or a line logged by one case is not
        // counted in the next.
        gametest::GameFolders folders;
        for (const auto& [name, text] : DOCUMENTS_BEFORE) writeText(folders.documents() / name, text);
        writeText(folders.documents() / "journal.json", c.journal);

        Documents::recover();

        for (const auto& [name, text] : DOCUMENTS_BEFORE) EXPECT_EQ(contentOf(folders.documents() / name), text) << name;
        EXPECT_EQ(contentOf(folders.documents() / "journal.corrupt-20270115-080000.json"), c.journal);
        // The four documents plus the journal under its new name make five; a journal.json still
        // in place or a stray temporary file would raise the count.
        EXPECT_EQ(folders.documentNames().size(), DOCUMENTS_BEFORE.size() + 1);
        std::vector<std::string> told;
        for (const std::string& line : folders.logLines())
            if (line.find("journal.json") != std::string::npos) told.push_back(line);
        // Stops the test when no line was logged, because the checks below read the first one.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.why), std::string::npos) << told[0];
        // The pointer 1000 deep is 2,000 characters long by itself, so a line under 600 cannot
        // hold all of it.
        EXPECT_LT(told[0].size(), 600u) << "a hostile pointer is not copied into the log whole";
    }
}

// Three changes over two documents. One replaces a number and two add members that were not there,
// so a pointer whose last name is missing still fits as long as the record around it exists.
TEST(JournalReplay, AJournalThatFitsIsFinishedAndSaysWhichFileItCameFrom) {
    gametest::GameFolders folders;
    for (const auto& [name, text] : DOCUMENTS_BEFORE) writeText(folders.documents() / name, text);
    writeText(folders.documents() / "journal.json",
              journalOf(change("equipment.json", "/top_hat/purchased", "true") + ", " +
                        change("inventory.json", "/gem", "3500") + ", " + change("inventory.json", "/equipment.ice", "2")));
    Documents::recover();
    // The dot in equipment.ice belongs to the name: the change adds one member at the top and does
    // not open a record called equipment.
    EXPECT_EQ(Documents::fromJson("inventory.json"), (platform::Json{{"gem", 3500}, {"equipment.ice", 2}}));
    EXPECT_EQ(Documents::fromJson("equipment.json")["top_hat"]["purchased"], true);
    // A finished journal has to go, or the next start would apply it again over whatever was saved
    // since.
    EXPECT_FALSE(std::filesystem::exists(folders.documents() / "journal.json"));
    EXPECT_EQ(std::count(folders.logLines().begin(), folders.logLines().end(),
                         "warn:\tFinishing 3 interrupted changes from [journal.json]."),
              1);
}

}  // namespace
