// Path rewriting, folder creation inside the confined folders, and file copies.
#include "scripts/utils/file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/game_folders.h"

namespace {

namespace FileUtil = utils::FileUtil;

// A path, the base it is resolved against or cut by, and the result. Both table tests below use
// it.
struct PathCase {
    const char* path;
    const char* base;
    const char* expected;
};

TEST(FileUtil, DirectoryPathFromFullPath) {
    EXPECT_EQ(FileUtil::directoryPathFromFullPath("r/worlds/worlds.json"), "r/worlds");
    // The separators come back as they were given; only normalizeSlashes turns them round.
    EXPECT_EQ(FileUtil::directoryPathFromFullPath("r\\worlds\\worlds.json"), "r\\worlds");
    // Without any separator the whole text is returned, not an empty folder.
    EXPECT_EQ(FileUtil::directoryPathFromFullPath("worlds.json"), "worlds.json");
    EXPECT_EQ(FileUtil::normalizeSlashes("a\\b/c\\"), "a/b/c/");
}

// The base's parts come first, then each ".." drops the last one, while "." and empty parts are
// skipped. "../images/tiles.png" against "r/worlds/paradise" loses "paradise" and gives
// "r/worlds/images/tiles.png". A ".." with nothing left to drop has no effect.
TEST(FileUtil, RelativeToAbsoluteNeverClimbsAboveItsBase) {
    const PathCase cases[] = {
        {"../images/tiles.png", "r/worlds/paradise", "r/worlds/images/tiles.png"},
        {"./a//b/./c.png", "r", "r/a/b/c.png"},
        {"a\\b.png", "/res/r", "/res/r/a/b.png"},
        {"../../../../x.png", "r/worlds", "x.png"},       // a relative base stops at its start
        {"../../../../x.png", "/res/r", "/x.png"},        // an absolute one at its root
        {"../..", "/res", "/"},
        {"x.png", "", "x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " against " + c.base);
        EXPECT_EQ(FileUtil::relativeToAbsolute(c.path, c.base), c.expected);
    }
}

// The base is not compared, only measured: "r/worlds" has 8 characters, so those and the separator
// after them are cut. A path shorter than the base gives an empty text.
TEST(FileUtil, AbsoluteToRelativeCutsTheBasesLength) {
    const PathCase cases[] = {
        {"r/worlds/paradise/map.json", "r/worlds", "paradise/map.json"},
        {"r\\worlds\\map.json", "r/worlds", "map.json"},
        {"abcdefgh/map.json", "r/worlds", "map.json"},  // not a prefix: the length is cut all the same
        {"r", "r/worlds", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtil::absoluteToRelative(c.path, c.base), c.expected);
    }
}

TEST(FileUtil, RebasedPathMustStayInsideTheNewBase) {
    // The path is resolved against the old base first, giving "r/worlds/images/tiles.png", and the
    // new base is then cut from the front.
    EXPECT_EQ(FileUtil::rebasePath("../../images/tiles.png", "r/worlds/paradise/1-1", "r/worlds"),
              "images/tiles.png");
    EXPECT_EQ(FileUtil::rebasePath("../../../../images/t.png", "r/worlds/paradise/1-1", ""), "images/t.png");
    EXPECT_EQ(FileUtil::rebasePath("../tiles.png", "/res/r/maps", "/res"), "r/tiles.png");
    // Three steps up use up all of "r/worlds/paradise", which leaves "tiles.png" outside
    // "r/worlds".
    EXPECT_THROW((void)FileUtil::rebasePath("../../../tiles.png", "r/worlds/paradise", "r/worlds"), std::invalid_argument);
    EXPECT_THROW((void)FileUtil::rebasePath("../../../x.png", "/res/r/maps", "/res"), std::invalid_argument);
    // "r/worldsmore/x.png" begins with the text "r/worlds" but is not inside that folder, so a
    // plain text comparison would wrongly accept it.
    EXPECT_THROW((void)FileUtil::rebasePath("x.png", "r/worldsmore", "r/worlds"), std::invalid_argument);
}

TEST(FileUtil, MkTreeMakesEveryFolderButTheFileInsideItsFolderOnly) {
    gametest::GameFolders folders;
    // The last part is taken as the file's name and is not created, and the empty part between the
    // two slashes is skipped.
    FileUtil::mkTree("outer//inner/file.json", platform::Folder::documents);
    EXPECT_TRUE(std::filesystem::is_directory(folders.documents() / "outer" / "inner"));
    EXPECT_FALSE(std::filesystem::exists(folders.documents() / "outer" / "inner" / "file.json"));

    // A bare file name has no folder in front of it, so nothing new may appear beside "outer".
    FileUtil::mkTree("settings.json", platform::Folder::documents);
    EXPECT_EQ(folders.documentNames(), std::vector<std::string>{"outer"});

    // The working directory belongs to the whole process, so it is remembered to show that mkTree
    // leaves it as it was. The escaping path raises no exception; it just creates nothing.
    const auto cwd = std::filesystem::current_path();
    FileUtil::mkTree("../escaped/file.json", platform::Folder::documents);
    EXPECT_FALSE(std::filesystem::exists(folders.documents() / ".." / "escaped"));
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST(FileUtil, ExistenceDeletionAndCopies) {
    gametest::GameFolders folders;
    const std::string source = (folders.documents() / "a.json").string();
    const std::string target = (folders.documents() / "b.json").string();
    // An empty name is an error, whereas a missing file or a folder simply counts as no file.
    EXPECT_THROW((void)FileUtil::fileExists(""), std::invalid_argument);
    EXPECT_FALSE(FileUtil::fileExists(source));
    EXPECT_FALSE(FileUtil::fileExists(folders.documents().string()));

    gametest::writeText(target, "old");
    try {
        // The missing source must be noticed before the target is opened for writing, or "old"
        // would be lost.
        FileUtil::copyFile(source, target);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "File [" + source + "] does not exist.");
    }
    EXPECT_EQ(gametest::contentOf(target), "old");

    // The length 9 is needed: without it the string would end at the zero byte and hold just
    // "new", and the test could not show that copies are binary.
    gametest::writeText(source, std::string("new\0bytes", 9));
    FileUtil::copyFile(source, target);
    EXPECT_EQ(gametest::contentOf(target), std::string("new\0bytes", 9));
    FileUtil::deleteFile(source);
    EXPECT_FALSE(FileUtil::fileExists(source));
    FileUtil::deleteFile(source);  // nothing left to remove
}

}  // namespace
