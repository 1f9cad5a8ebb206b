/*
 * Writes and reads JSON under the resource root and checks which path an error names when reading
 * fails.
 */
#include "scripts/utils/resources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/game_folders.h"

namespace {

std::string errorOf(const std::string& path) {
    try {
        (void)utils::Resources::fromJson(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // Reached when nothing was thrown; the text matches no expected message, so a missing error
    // fails the test.
    return "no error";
}

TEST(Resources, ReadsWritesAndNamesTheResolvedFileOfAMissingOne) {
    gametest::GameFolders folders;
    utils::Resources::toJson(platform::Json{{"worlds", platform::Json::array()}}, "r/worlds/worlds.json");
    EXPECT_EQ(utils::Resources::fromJson("r/worlds/worlds.json"), (platform::Json{{"worlds", platform::Json::array()}}));

    const std::string resolved = (folders.resources() / "r/credits.json").string();
    EXPECT_EQ(errorOf("r/credits.json"), "File [" + resolved + "] does not exist.");
    // A path that climbs out with .. is named as it was given, not joined to the resource root.
    EXPECT_EQ(errorOf("../documents/x.json"), "File [../documents/x.json] does not exist.");

    gametest::writeText(folders.resources() / "r/bad.json", "{oops");
    // Only the start is compared, since details of the parse error may follow.
    EXPECT_TRUE(errorOf("r/bad.json").starts_with("File [" + (folders.resources() / "r/bad.json").string() + "]"));
}

}  // namespace
