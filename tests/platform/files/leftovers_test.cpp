// What start-up cleans: temporary files that writes of dead processes left, and nothing else;
// and a damaged document's original copied aside while it stays in place.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/files/files.h"
#include "platform/files/test_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFileWriter;

// Creates the parent folders first, because an output stream does not, and replaces any content
// the file had.
void touch(const fs::path& file, const std::string& text = "x") {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A process id that no process has any more.
long deadProcess() {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running exit handlers or flushing output buffers
    // copied from the parent, which could print test output twice.
    if (child == 0) ::_exit(0);
    // Waiting for the child reaps it. Until then it would stay a zombie whose id still counts as
    // existing, and the id would not yet be that of a dead process.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(AtomicFileWriter, TemporaryNamesAreRecognisedWithTheirWriter) {
    // The form is a dot, the target's name, ".tmp-", the writer's process id, a dash and a further
    // number, so this one belongs to process 123.
    EXPECT_EQ(AtomicFileWriter::temporaryOwner(".settings.json.tmp-123-4"), 123);
    // The target may itself begin with a dot: here it is ".json", behind the dot that the
    // temporary name adds.
    EXPECT_EQ(AtomicFileWriter::temporaryOwner("..json.tmp-9-0"), 9);
    // Each of these misses one part of the form: the leading dot, one or both numbers, a numeric
    // process id, the end of the name right after the second number, or a target name.
    for (const char* other : {"settings.json", "settings.json.tmp-1-2", ".settings.json.tmp-", ".a.tmp-1", ".a.tmp-1-",
                              ".a.tmp-x-1", ".a.tmp-1-2.bak", ".tmp-1-2"})
        EXPECT_FALSE(AtomicFileWriter::temporaryOwner(other).has_value()) << other;
}

TEST(Files, LeftoverTemporariesOfDeadWritersAreRemovedEverywhereElseKept) {
    platform::testing::TempFolder folder;
    const fs::path documents = folder.path() / "documents";
    platform::Files files(platform::FolderRoots{documents, folder.path() / "res", folder.path() / "tmp"});
    const std::string dead = std::to_string(deadProcess());
    touch(documents / (".inventory.json.tmp-" + dead + "-0"));
    touch(documents / "analytics" / (".queue.json.tmp-" + dead + "-7"));
    // This process and its parent are both running, so their temporaries may belong to writes
    // still under way and must survive the clean-up.
    const fs::path own = documents / (".settings.json.tmp-" + std::to_string(::getpid()) + "-3");
    const fs::path live = documents / (".stats.json.tmp-" + std::to_string(::getppid()) + "-3");
    touch(own);
    touch(live);
    touch(documents / "inventory.json");
    touch(documents / ".hidden");

    // One leftover lies directly in documents and one in "analytics", so a count of 2 shows that
    // subfolders are searched too.
    EXPECT_EQ(files.removeLeftoverTemporaries(platform::Folder::documents), 2);
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(documents))
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".hidden", own.filename().string(), live.filename().string(),
                                              "inventory.json"}));
}

TEST(Files, CopyAsideKeepsTheOriginalInPlaceAndNeverReplacesABackup) {
    platform::testing::TempFolder folder;
    platform::Files files(platform::FolderRoots{folder.path(), folder.path() / "res", folder.path() / "tmp"});
    touch(folder.path() / "stats.json", "{\"fired\": {\"a\": 1e300}}");
    constexpr std::int64_t TIME = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
    auto first = files.keepCopyAside(platform::Folder::documents, "stats.json", TIME);
    // The same time gives the same stamp, so the second copy has to take a numbered name instead
    // of replacing the first.
    auto second = files.keepCopyAside(platform::Folder::documents, "stats.json", TIME);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(*first, "stats.corrupt-20270115-080000.json");
    EXPECT_EQ(*second, "stats.corrupt-20270115-080000-2.json");
    for (const char* name : {"stats.json", "stats.corrupt-20270115-080000.json", "stats.corrupt-20270115-080000-2.json"})
        EXPECT_EQ(contentOf(folder.path() / name), "{\"fired\": {\"a\": 1e300}}") << name;
    EXPECT_EQ(files.keepCopyAside(platform::Folder::documents, "missing.json", TIME).errorKind(),
              platform::ErrorKind::notFound);
}

TEST(Files, ReadRefusesAFileLongerThanAskedWithoutReadingItAll) {
    platform::testing::TempFolder folder;
    platform::Files files(platform::FolderRoots{folder.path(), folder.path() / "res", folder.path() / "tmp"});
    touch(folder.path() / "big.json", std::string(300'000, ' '));
    // The limit is inclusive: 300,000 bytes pass with a limit of 300,000 and are refused with
    // 299,999.
    EXPECT_TRUE(files.read(platform::Folder::documents, "big.json", 300'000).ok());
    const auto refused = files.read(platform::Folder::documents, "big.json", 299'999);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorKind(), platform::ErrorKind::failed);
}

}  // namespace
