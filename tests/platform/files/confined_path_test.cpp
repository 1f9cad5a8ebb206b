#include "platform/files/confined_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/test_folder.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class ConfinedPathTest : public ::testing::Test {
protected:
    ConfinedPathTest() : root_(temp_.path() / "docs"), outside_(temp_.path() / "outside") {
        fs::create_directories(root_ / "saves");
        fs::create_directories(outside_);
        fs::create_directory_symlink(outside_, root_ / "out");
        fs::create_symlink(outside_ / "secret.json", root_ / "leak.json");
        fs::create_directory_symlink(root_ / "saves", root_ / "inner");
    }
    Result<fs::path> file(std::string_view path) { return resolveInside(root_, path, PathTarget::file, "documents folder"); }

    testing::TempFolder temp_;
    fs::path root_;
    fs::path outside_;
};

TEST_F(ConfinedPathTest, RefusesEveryWayOut) {
    const char* escapes[] = {
        "",              // empty
        "..",            // the parent itself
        "../x.json",     // a sibling of the folder
        "a/../../x",     // climbs out after going in
        "saves/../../x", // the same through an existing folder
        "/etc/passwd",   // absolute
        "\\etc\\passwd", // absolute with the other separator
        "..\\x.json",    // climbs out with the other separator
        "out/x.json",    // a folder link that leads outside
        "leak.json",     // a file link that leads outside (dangling or not)
        ".",             // the folder itself is no file
        "saves/..",      // nor is it by another name
    };
    for (const char* path : escapes) {
        auto resolved = file(path);
        ASSERT_FALSE(resolved.ok()) << "accepted [" << path << "] as " << resolved.value();
        EXPECT_EQ(resolved.errorKind(), ErrorKind::outsideFolder) << path;
        EXPECT_NE(resolved.error().find(path), std::string::npos) << "message should name the path: " << resolved.error();
    }
    auto nul = file(std::string_view("a\0b", 3));
    EXPECT_FALSE(nul.ok());
}

TEST_F(ConfinedPathTest, AcceptsPathsThatStayInside) {
    struct Case {
        const char* path;
        fs::path expected;
    };
    const Case cases[] = {
        {"settings.json", root_ / "settings.json"},
        {"saves/slot1.json", root_ / "saves/slot1.json"},
        {"saves\\slot1.json", root_ / "saves/slot1.json"},
        {"a/../b.json", root_ / "b.json"},
        {"./saves//x.json", root_ / "saves/x.json"},
        {"inner/x.json", root_ / "inner/x.json"},  // a link that stays inside is fine
        {"new/folder/x.json", root_ / "new/folder/x.json"},
    };
    for (const Case& c : cases) {
        auto resolved = file(c.path);
        ASSERT_TRUE(resolved.ok()) << c.path << ": " << resolved.error();
        EXPECT_EQ(*resolved, c.expected) << c.path;
    }
}

TEST_F(ConfinedPathTest, FolderTargetsMayNameTheFolderItself) {
    auto resolved = resolveInside(root_, ".", PathTarget::folder, "documents folder");
    ASSERT_TRUE(resolved.ok()) << resolved.error();
    EXPECT_EQ(*resolved, root_);
    EXPECT_FALSE(resolveInside(root_, "out", PathTarget::folder, "documents folder").ok());
}

TEST_F(ConfinedPathTest, RootGivenWithTrailingSeparatorStillAcceptsItsFiles) {
    auto resolved = resolveInside(root_.string() + "/", "saves/x.json", PathTarget::file, "documents folder");
    EXPECT_TRUE(resolved.ok()) << resolved.error();
}

}  // namespace
}  // namespace platform
