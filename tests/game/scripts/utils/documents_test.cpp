// Documents: a missing one reads as its default; an unreadable one is kept aside as a dated
// backup, reported once and read as the default; writes are whole and atomic.
#include "scripts/utils/documents.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/game_folders.h"

namespace {

using gametest::contentOf;
using gametest::writeText;
using platform::Json;

// A bool adds 0 or 1, so this counts the log lines that begin with exactly "error:". Warnings and
// other lines leave the count alone.
int errorLines(const gametest::GameFolders& folders) {
    int count = 0;
    for (const auto& line : folders.logLines()) count += line.starts_with("error:");
    return count;
}

TEST(Documents, MissingDocumentReadsAsItsDefaultWithoutAReport) {
    gametest::GameFolders folders;
    EXPECT_EQ(utils::Documents::fromJson("settings.json"), Json::object());
    EXPECT_EQ(utils::Documents::fromJson("user_level_info.json", Json::array()), Json::array());
    EXPECT_TRUE(folders.logLines().empty());
}

struct BrokenCase {
    const char* name;
    const char* text;
};

TEST(Documents, UnreadableDocumentIsKeptAsDatedBackupReportedOnceAndReadsAsDefault) {
    const BrokenCase cases[] = {
        {"garbled", "{\"lockOn\": fals#e}"},
        {"truncated", "{\"lockOn\": false, \"music\": 0."},
        {"empty", ""},
        {"a list where a record belongs", "[1, 2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so a backup or an error line left by one text can't be
        // counted in the next.
        gametest::GameFolders folders;
        writeText(folders.documents() / "settings.json", c.text);

        // The first read moves the bad file aside. The second then finds no settings.json and
        // takes the path of a missing document, which is why a single error line is expected
        // further down.
        EXPECT_EQ(utils::Documents::fromJson("settings.json"), Json::object());
        EXPECT_EQ(utils::Documents::fromJson("settings.json"), Json::object());

        const auto names = folders.documentNames();
        // This has to be an ASSERT, because names[0] is read next and an empty list would be
        // indexed out of range. The stamp is compared literally, so the test relies on a fixed
        // clock while folders is alive.
        ASSERT_EQ(names, std::vector<std::string>{"settings.corrupt-20270115-080000.json"});
        EXPECT_EQ(contentOf(folders.documents() / names[0]), c.text);
        EXPECT_EQ(errorLines(folders), 1);
    }
}

TEST(Documents, BackupNeverReplacesAnEarlierOne) {
    gametest::GameFolders folders;
    writeText(folders.documents() / "settings.json", "first{");
    (void)utils::Documents::fromJson("settings.json");
    // The second broken text arrives under the same stamp as the first. The name is already taken,
    // so the new backup gets "-2" before its extension and the first keeps its content.
    writeText(folders.documents() / "settings.json", "second{");
    (void)utils::Documents::fromJson("settings.json");
    EXPECT_EQ(contentOf(folders.documents() / "settings.corrupt-20270115-080000.json"), "first{");
    EXPECT_EQ(contentOf(folders.documents() / "settings.corrupt-20270115-080000-2.json"), "second{");
}

TEST(Documents, PathLeavingTheDocumentsFolderIsRefusedEitherWay) {
    gametest::GameFolders folders;
    // The target really exists one level above the documents folder, so getting the default back
    // shows that the path was refused and not merely that no file was found.
    writeText(folders.documents() / ".." / "outside.json", "{\"secret\": 1}");
    EXPECT_EQ(utils::Documents::fromJson("../outside.json"), Json::object());
    EXPECT_THROW(utils::Documents::toJson(Json{{"a", 1}}, "../outside.json"), std::runtime_error);
    EXPECT_EQ(contentOf(folders.documents() / ".." / "outside.json"), "{\"secret\": 1}");
}

TEST(Documents, WriteCreatesTheFoldersOfItsPathAndReadsBack) {
    gametest::GameFolders folders;
    // The keys go in as "b" then "a", so a document type that sorts its keys would give "a" first
    // and fail the last check.
    const Json value = {{"b", 2}, {"a", [] { return Json::array({1, "x"}); }()}};
    utils::Documents::toJson(value, "outer/inner/doc.json");
    EXPECT_TRUE(std::filesystem::is_directory(folders.documents() / "outer" / "inner"));
    EXPECT_EQ(utils::Documents::fromJson("outer/inner/doc.json"), value);
    EXPECT_EQ(utils::Documents::fromJson("outer/inner/doc.json").begin().key(), "b");  // order kept
}

TEST(Documents, FailedWriteRaisesItsErrorAndLeavesTheOldDocumentWhole) {
    gametest::GameFolders folders;
    utils::Documents::toJson(Json{{"lockOn", true}}, "settings.json");
    const std::string before = contentOf(folders.documents() / "settings.json");
    // The hook makes the write fail just before the rename, when the new content has not yet taken
    // the place of the old file.
    folders.files().setBeforeRenameForTesting(
        [] { return platform::Result<void>(platform::failure("disk full")); });
    try {
        utils::Documents::toJson(Json{{"lockOn", false}}, "settings.json");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The message names the document that was being written, and the "disk full" of the lower
        // layer does not appear in it.
        EXPECT_STREQ(e.what(), "Could not open [settings.json] for writing.");
    }
    EXPECT_EQ(contentOf(folders.documents() / "settings.json"), before);
    // The list has to hold settings.json alone: a failed write may not leave a temporary file
    // behind.
    EXPECT_EQ(folders.documentNames(), std::vector<std::string>{"settings.json"});
}

}  // namespace
