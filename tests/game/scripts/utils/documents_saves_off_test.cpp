// Documents the disk will not take, and things that are no documents in their place: a pipe or a
// folder is set aside without waiting on it; a document that cannot be written (a link out of
// the folder or in a loop, a folder that cannot be made) turns saves off once, with the reason,
// and the run carries on with what it wrote kept in memory, the files left as they were.
#include "scripts/utils/documents.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "game/game_folders.h"
#include "scripts/utils/documents_journal.h"
#include "scripts/utils/documents_saves.h"
#include "scripts/utils/running_game.h"

namespace {

namespace fs = std::filesystem;
using gametest::contentOf;
using gametest::writeText;
using platform::Json;
namespace Documents = utils::Documents;

int linesWith(const gametest::GameFolders& folders, std::string_view text) {
    return static_cast<int>(std::count_if(folders.logLines().begin(), folders.logLines().end(),
                                          [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

struct NotADocument {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

TEST(HostileDocument, AnythingButARegularFileIsSetAsideWithoutWaitingAndTheDefaultsRead) {
    const NotADocument cases[] = {
        {"a pipe no one writes to", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    };
    for (const NotADocument& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::GameFolders folders;
        c.make(folders.documents() / "settings.json");
        EXPECT_EQ(Documents::fromJson("settings.json"), Json::object());
        EXPECT_EQ(folders.documentNames(), std::vector<std::string>{"settings.corrupt-20270115-080000.json"});
        EXPECT_EQ(linesWith(folders, "not a regular file"), 1);
        Documents::toJson(Json{{"music", 0.5}}, "settings.json");
        EXPECT_EQ(Json::parse(contentOf(folders.documents() / "settings.json")), (Json{{"music", 0.5}}));
        EXPECT_TRUE(Documents::savesOn());
    }
}

struct Unwritable {
    const char* name;
    const char* path;
    // Puts the obstacle in place; the document then cannot be written at all.
    std::function<void(gametest::GameFolders&)> make;
    const char* reason;  // what the one message that says saves are off gives as the reason
};

TEST(HostileDocument, ADocumentThatCannotBeWrittenTurnsSavesOffOnceAndTheRunGoesOnInMemory) {
    const Unwritable cases[] = {
        {"a link leading out of the folder", "settings.json",
         [](gametest::GameFolders& f) {
             writeText(f.documents() / ".." / "elsewhere.json", "{\"kept\": 1}");
             fs::create_symlink(f.documents() / ".." / "elsewhere.json", f.documents() / "settings.json");
         },
         "a symbolic link leads outside the folder"},
        {"a link to itself", "settings.json",
         [](gametest::GameFolders& f) { fs::create_symlink("settings.json", f.documents() / "settings.json"); },
         "too many symbolic links"},
        {"a file where its folder belongs", "saves/settings.json",
         [](gametest::GameFolders& f) { writeText(f.documents() / "saves", "not a folder"); },
         "Cannot create [saves] in the documents folder"},
    };
    for (const Unwritable& c : cases) {
        SCOPED_TRACE(c.name);
        utils::runningGame().reset();  // each case a run of its own, with saves on at its start
        gametest::GameFolders folders;
        c.make(folders);
        EXPECT_EQ(Documents::fromJson(c.path), Json::object());

        EXPECT_NO_THROW(Documents::toJson(Json{{"music", 0.5}}, c.path));
        EXPECT_FALSE(Documents::savesOn());
        EXPECT_EQ(Documents::fromJson(c.path), (Json{{"music", 0.5}})) << "the run reads what it wrote";
        // Every other document is now kept in memory too, its file as it was.
        writeText(folders.documents() / "inventory.json", "{\"gem\": 7}");
        Documents::toJson(Json{{"gem", 8}}, "inventory.json");
        EXPECT_EQ(Documents::fromJson("inventory.json"), (Json{{"gem", 8}}));
        EXPECT_EQ(contentOf(folders.documents() / "inventory.json"), "{\"gem\": 7}");
        Documents::toJson(Json{{"music", 0.25}}, c.path);
        EXPECT_EQ(Documents::fromJson(c.path), (Json{{"music", 0.25}}));

        const auto said = std::find_if(folders.logLines().begin(), folders.logLines().end(),
                                       [](const std::string& line) { return line.find("Saves are off") != std::string::npos; });
        ASSERT_NE(said, folders.logLines().end());
        EXPECT_NE(said->find(c.path), std::string::npos) << *said;
        EXPECT_NE(said->find(c.reason), std::string::npos) << *said;
        EXPECT_EQ(linesWith(folders, "Saves are off"), 1);
        if (fs::exists(folders.documents() / ".." / "elsewhere.json")) {
            EXPECT_EQ(contentOf(folders.documents() / ".." / "elsewhere.json"), "{\"kept\": 1}");
        }
    }
}

TEST(HostileDocument, AFailedWriteThatMayWorkLaterStillRaisesItsErrorAndLeavesSavesOn) {
    gametest::GameFolders folders;
    folders.files().setBeforeRenameForTesting([] { return platform::Result<void>(platform::failure("disk full")); });
    EXPECT_THROW(Documents::toJson(Json{{"music", 0.5}}, "settings.json"), std::runtime_error);
    EXPECT_TRUE(Documents::savesOn());
    EXPECT_EQ(linesWith(folders, "Saves are off"), 0);
}

// The folder's own trouble, found at start-up before anything is written. Root writes into a
// folder without write permission, so the case every user meets alike is a path through a file.
TEST(HostileDocument, ADocumentsFolderThatTakesNoFilesTurnsSavesOffAtTheStart) {
    platform::testing::TempFolder temp;
    writeText(temp.path() / "a file", "in the way");
    platform::Files files(platform::FolderRoots{temp.path() / "a file" / "documents", temp.path() / "res", temp.path() / "tmp"});
    gametest::GameFolders folders;
    utils::FileUtil::setFiles(&files);
    Documents::checkSaves();
    EXPECT_FALSE(Documents::savesOn());
    EXPECT_EQ(linesWith(folders, "Saves are off: the documents folder"), 1);
    Documents::recover();
    Documents::toJson(Json{{"gem", 3}}, "inventory.json");
    Documents::changeTogether({{"inventory.json", "/gem", 1}, {"equipment.json", "/top_hat/purchased", true}});
    EXPECT_EQ(Documents::fromJson("inventory.json"), (Json{{"gem", 1}}));
    EXPECT_EQ(Documents::fromJson("equipment.json"), (Json{{"top_hat", {{"purchased", true}}}}));
    EXPECT_EQ(contentOf(temp.path() / "a file"), "in the way");
    EXPECT_EQ(linesWith(folders, "Saves are off"), 1);
    utils::FileUtil::setFiles(&folders.files());
}

TEST(HostileDocument, AReadOnlyDocumentsFolderTurnsSavesOffAtTheStart) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; the folder behind a file stands in for it";
    gametest::GameFolders folders;
    writeText(folders.documents() / "settings.json", "{\"music\": 0.3}");
    fs::permissions(folders.documents(), fs::perms::owner_read | fs::perms::owner_exec);
    Documents::checkSaves();
    EXPECT_FALSE(Documents::savesOn());
    Documents::toJson(Json{{"music", 0.5}}, "settings.json");
    EXPECT_EQ(Documents::fromJson("settings.json"), (Json{{"music", 0.5}}));
    fs::permissions(folders.documents(), fs::perms::owner_all);
    EXPECT_EQ(contentOf(folders.documents() / "settings.json"), "{\"music\": 0.3}");
    EXPECT_EQ(linesWith(folders, "Saves are off"), 1);
}

}  // namespace
