/*
 * Runs Files against real folders on disk. The fixture maps the three folder kinds to subfolders
 * of one fresh temporary folder, and the tests act through Files and then look at the disk
 * directly with std::filesystem, so a leftover or misplaced file shows even when a call reports
 * success. Results carry either a value or an error with a kind and a message, and both sides are
 * checked. The last test stands apart from the fixture: it changes process-wide environment
 * variables to see which paths FolderRoots::standard picks, then puts them back.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files/test_folder.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Reads through a plain stream instead of Files, so a check does not rest on the code being
// tested. A file that cannot be opened gives an empty string, just like an empty file.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FilesTest : public ::testing::Test {
protected:
    // The three roots are siblings inside temp_, so a path such as "../victim.txt" from docs still
    // lands in the temporary folder and is removed with it.
    FilesTest() : files_(FolderRoots{temp_.path() / "docs", temp_.path() / "res", temp_.path() / "tmp"}) {}

    // Lists one level only, folders included. Directory iteration has no fixed order, so the names
    // are sorted before they are compared. A missing folder throws, which fails the test.
    std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before files_: members are built in this order, and the constructor takes
    // the roots from temp_.path().
    testing::TempFolder temp_;
    Files files_;
};

TEST_F(FilesTest, WriteCreatesTheFoldersOnItsPathAndReadGivesTheBytesBack) {
    // The explicit length keeps what follows the embedded nul: 7 bytes for the first line, then 4
    // + 1 + 6 for the second, 18 in all. Without it the string would end at the nul.
    const std::string bytes("line 1\nnul \0 byte\n", 18);
    ASSERT_TRUE(files_.write(Folder::documents, "saves/slot 1/progress.json", bytes).ok());
    EXPECT_TRUE(files_.isFolder(Folder::documents, "saves/slot 1"));
    auto read = files_.read(Folder::documents, "saves/slot 1/progress.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, bytes);
    EXPECT_EQ(namesIn(temp_.path() / "docs/saves/slot 1"), std::vector<std::string>{"progress.json"})
        << "no temporary file is left behind";
}

TEST_F(FilesTest, AFailureBetweenWriteAndRenameLeavesTheOldContent) {
    ASSERT_TRUE(files_.write(Folder::documents, "settings.json", R"({"sfx":1})").ok());
    // Set only if the hook finds the full new content under another name. Without this proof the
    // test would also pass if the hook ran before anything had been written.
    bool newBytesWereOnDisk = false;
    // The hook runs after the new content is written and before the rename. Returning a failure
    // here stops the write at that point, and its message comes back unchanged as the write's own
    // error.
    files_.setBeforeRenameForTesting([&]() -> Result<void> {
        // The new content is complete and synced somewhere beside the target, not in it.
        for (const auto& entry : fs::directory_iterator(temp_.path() / "docs"))
            if (entry.path().filename() != "settings.json" && slurp(entry.path()) == R"({"sfx":0.5})")
                newBytesWereOnDisk = true;
        return failure("power cut");
    });

    Result<void> written = files_.write(Folder::documents, "settings.json", R"({"sfx":0.5})");

    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), "power cut");
    EXPECT_TRUE(newBytesWereOnDisk);
    EXPECT_EQ(*files_.read(Folder::documents, "settings.json"), R"({"sfx":1})");
    // The failed write also has to remove its temporary file, so the target is the only name left.
    EXPECT_EQ(namesIn(temp_.path() / "docs"), std::vector<std::string>{"settings.json"});
}

TEST_F(FilesTest, WriteOverAFolderFailsWithoutTouchingIt) {
    ASSERT_TRUE(files_.write(Folder::documents, "taken/inside.txt", "x").ok());
    Result<void> written = files_.write(Folder::documents, "taken", "y");
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(*files_.read(Folder::documents, "taken/inside.txt"), "x");
    // Only "taken" may remain in docs, so this also catches a temporary file left by the refused
    // write.
    EXPECT_EQ(namesIn(temp_.path() / "docs"), std::vector<std::string>{"taken"});
}

TEST_F(FilesTest, EveryOperationRefusesPathsOutsideItsFolder) {
    // docs has to exist, because the system resolves "docs/../victim.txt" by walking through docs.
    // If it were missing, the calls could fail for that reason alone and prove nothing about the
    // check.
    fs::create_directories(temp_.path() / "docs");
    std::ofstream(temp_.path() / "victim.txt") << "keep";
    EXPECT_EQ(files_.read(Folder::documents, "../victim.txt").errorKind(), ErrorKind::outsideFolder);
    EXPECT_EQ(files_.write(Folder::documents, "../victim.txt", "gone").errorKind(), ErrorKind::outsideFolder);
    EXPECT_EQ(files_.append(Folder::documents, "../victim.txt", "gone").errorKind(), ErrorKind::outsideFolder);
    EXPECT_EQ(files_.remove(Folder::documents, "../victim.txt").errorKind(), ErrorKind::outsideFolder);
    // The source "x" does not exist either, so getting outsideFolder and not notFound shows that a
    // bad destination is reported ahead of a missing source.
    EXPECT_EQ(files_.copy(Folder::documents, "x", Folder::documents, "../victim.txt").errorKind(),
              ErrorKind::outsideFolder);
    EXPECT_EQ(files_.createFolders(Folder::documents, "../made").errorKind(), ErrorKind::outsideFolder);
    EXPECT_EQ(files_.list(Folder::documents, "..").errorKind(), ErrorKind::outsideFolder);
    // exists has no error to return, so a path outside the folder is answered with false even
    // though victim.txt is there.
    EXPECT_FALSE(files_.exists(Folder::documents, "../victim.txt"));
    EXPECT_EQ(slurp(temp_.path() / "victim.txt"), "keep");
    EXPECT_FALSE(fs::exists(temp_.path() / "made"));
}

TEST_F(FilesTest, MissingFilesAreNotFoundErrors) {
    auto read = files_.read(Folder::resources, "r/worlds/worlds.json");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.errorKind(), ErrorKind::notFound);
    // The message has to name both the path asked for and the kind of folder it was looked up in.
    EXPECT_NE(read.error().find("r/worlds/worlds.json"), std::string::npos);
    EXPECT_NE(read.error().find("resource folder"), std::string::npos);
    EXPECT_EQ(files_.list(Folder::documents, "none").errorKind(), ErrorKind::notFound);
    // Removing something that is already absent counts as success, unlike read and list, which
    // report notFound.
    EXPECT_TRUE(files_.remove(Folder::documents, "none.json").ok());
}

TEST_F(FilesTest, CopyFromAMissingFileLeavesTheDestination) {
    ASSERT_TRUE(files_.write(Folder::documents, "dest.json", "old").ok());
    EXPECT_EQ(files_.copy(Folder::resources, "missing.json", Folder::documents, "dest.json").errorKind(),
              ErrorKind::notFound);
    EXPECT_EQ(*files_.read(Folder::documents, "dest.json"), "old");

    ASSERT_TRUE(files_.write(Folder::resources, "defaults.json", "new").ok());
    // copy makes the missing "copies" folder on the way, as write does for its own path.
    ASSERT_TRUE(files_.copy(Folder::resources, "defaults.json", Folder::documents, "copies/dest.json").ok());
    EXPECT_EQ(*files_.read(Folder::documents, "copies/dest.json"), "new");
}

TEST_F(FilesTest, AppendAddsToTheEnd) {
    // The first append creates both the folder and the file; the second must extend it.
    ASSERT_TRUE(files_.append(Folder::documents, "log/a.log", "one\n").ok());
    ASSERT_TRUE(files_.append(Folder::documents, "log/a.log", "two\n").ok());
    EXPECT_EQ(*files_.read(Folder::documents, "log/a.log"), "one\ntwo\n");
}

TEST_F(FilesTest, AnythingButARegularFileIsRefusedWithoutWaitingOnIt) {
    // A pipe with no writer would stall a blocking open for ever; a folder is no file either.
    const fs::path docs = temp_.path() / "docs";
    fs::create_directories(docs / "a folder.json");
    ASSERT_EQ(::mkfifo((docs / "pipe.json").c_str(), 0644), 0);
    // The link's target is relative, so it resolves against docs, where the link lives. This case
    // shows that what counts is the thing a link leads to, not the link.
    fs::create_symlink("pipe.json", docs / "link to a pipe.json");
    for (const char* name : {"pipe.json", "link to a pipe.json", "a folder.json"}) {
        SCOPED_TRACE(name);
        auto read = files_.read(Folder::documents, name);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.errorKind(), ErrorKind::failed);
        EXPECT_NE(read.error().find(name), std::string::npos) << read.error();
        auto appended = files_.append(Folder::documents, name, "line\n");
        ASSERT_FALSE(appended.ok());
        EXPECT_NE(appended.error().find(name), std::string::npos) << appended.error();
        EXPECT_FALSE(files_.copy(Folder::documents, name, Folder::documents, "copy.json").ok());
    }
    // The refused append must not have replaced the pipe with a regular file.
    EXPECT_TRUE(fs::is_fifo(docs / "pipe.json"));
    EXPECT_FALSE(fs::exists(docs / "copy.json"));
}

TEST_F(FilesTest, ListCreateAndRemove) {
    ASSERT_TRUE(files_.createFolders(Folder::temporary, "a/b").ok());
    ASSERT_TRUE(files_.createFolders(Folder::temporary, "a/b").ok()) << "creating an existing folder is fine";
    // z.txt is written before c.txt, so the order checked below cannot be the order of creation.
    ASSERT_TRUE(files_.write(Folder::temporary, "a/z.txt", "z").ok());
    ASSERT_TRUE(files_.write(Folder::temporary, "a/c.txt", "c").ok());
    auto entries = files_.list(Folder::temporary, "a");
    ASSERT_TRUE(entries.ok()) << entries.error();
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "b");
    EXPECT_TRUE((*entries)[0].isFolder);
    EXPECT_EQ((*entries)[1].name, "c.txt");
    EXPECT_FALSE((*entries)[1].isFolder);
    EXPECT_EQ((*entries)[2].name, "z.txt");

    EXPECT_FALSE(files_.createFolders(Folder::temporary, "a/c.txt").ok()) << "a file is in the way";
    ASSERT_TRUE(files_.remove(Folder::temporary, "a/c.txt").ok());
    EXPECT_FALSE(files_.exists(Folder::temporary, "a/c.txt"));
    EXPECT_TRUE(files_.exists(Folder::temporary, "a/z.txt"));
    // remove does not descend: "a" still holds "b" and "z.txt", so it is refused.
    EXPECT_FALSE(files_.remove(Folder::temporary, "a").ok()) << "a folder with files stays";
}

TEST_F(FilesTest, KeepAsideRenamesToADatedBackupAndNeverOverwritesOne) {
    constexpr std::int64_t WHEN = 1'767'323'045;  // 2026-01-02 03:04:05 UTC
    ASSERT_TRUE(files_.write(Folder::documents, "saves/stats.json", "{broken").ok());
    // The backup name puts ".corrupt-" and the UTC time between stem and extension. The result is
    // relative to the same folder, so it can be passed straight to read.
    auto first = files_.keepAside(Folder::documents, "saves/stats.json", WHEN);
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ(*first, "saves/stats.corrupt-20260102-030405.json");
    EXPECT_FALSE(files_.exists(Folder::documents, "saves/stats.json"));
    EXPECT_EQ(*files_.read(Folder::documents, *first), "{broken");

    ASSERT_TRUE(files_.write(Folder::documents, "saves/stats.json", "{again").ok());
    // The same second gives the same stamp, so the name is already taken and "-2" is added before
    // the extension.
    auto second = files_.keepAside(Folder::documents, "saves/stats.json", WHEN);
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_EQ(*second, "saves/stats.corrupt-20260102-030405-2.json");
    EXPECT_EQ(*files_.read(Folder::documents, *first), "{broken");
    EXPECT_EQ(*files_.read(Folder::documents, *second), "{again");

    EXPECT_EQ(files_.keepAside(Folder::documents, "saves/stats.json", WHEN).errorKind(), ErrorKind::notFound);
}

// Each step sets a stronger variable while the weaker ones stay set, which shows the precedence:
// HOGS_DOCUMENTS_ROOT is used as it is, then XDG_DATA_HOME with the game's folder added, then the
// default below HOME.
TEST(FolderRootsTest, DocumentsFollowTheDataHomeAndResourcesTheEnvironment) {
    struct Env {
        const char* name;
        const char* saved;
    };
    Env names[] = {{"HOGS_DOCUMENTS_ROOT", nullptr}, {"XDG_DATA_HOME", nullptr}, {"HOME", nullptr},
                   {"HOGS_RESOURCE_ROOT", nullptr}};
    std::vector<std::string> saved;
    // "\x01" marks a variable that was not set, since an empty value is legal and has to be
    // restored as empty. The values are copied because later setenv calls may invalidate what
    // getenv returned.
    for (auto& env : names) saved.push_back(std::getenv(env.name) ? std::getenv(env.name) : std::string("\x01"));
    // Has to run before the test ends, or later tests in this process see the changed environment.
    // The checks below use EXPECT, which carries on after a failure; an ASSERT would return early
    // and skip the restore.
    auto restore = [&] {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i] == "\x01") ::unsetenv(names[i].name);
            else ::setenv(names[i].name, saved[i].c_str(), 1);
        }
    };

    ::unsetenv("HOGS_DOCUMENTS_ROOT");
    ::unsetenv("HOGS_RESOURCE_ROOT");
    ::setenv("HOME", "/home/pig", 1);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FolderRoots::standard("/opt/res").documents, fs::path("/home/pig/.local/share/hogsworth"));
    EXPECT_EQ(FolderRoots::standard("/opt/res").resources, fs::path("/opt/res"));
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(FolderRoots::standard("/opt/res").documents, fs::path("/data/hogsworth"));
    ::setenv("HOGS_DOCUMENTS_ROOT", "/sandbox", 1);
    ::setenv("HOGS_RESOURCE_ROOT", "/built/res", 1);
    EXPECT_EQ(FolderRoots::standard("/opt/res").documents, fs::path("/sandbox"));
    EXPECT_EQ(FolderRoots::standard("/opt/res").resources, fs::path("/built/res"));
    EXPECT_EQ(FolderRoots::standard("/opt/res").temporary.filename(), "hogsworth");
    restore();
}

}  // namespace
}  // namespace platform
