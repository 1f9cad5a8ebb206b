/*
 * Writes files into a temporary folder and reads them back through the JSON helpers, so that a
 * missing file, one that does not parse and a good one each give a different result.
 */
#include "platform/json/json_file.h"

#include <gtest/gtest.h>

#include "platform/files/test_folder.h"

namespace platform {
namespace {

TEST(JsonFileTest, MissingBrokenAndGoodFilesAreToldApart) {
    testing::TempFolder temp;
    Files files(FolderRoots{temp.path() / "docs", temp.path() / "res", temp.path() / "tmp"});

    EXPECT_EQ(readJsonFile(files, Folder::documents, "stats.json").errorKind(), ErrorKind::notFound);

    // The text stops after a comma, so the write succeeds and the parse is what fails, with
    // `failed` instead of `notFound`.
    ASSERT_TRUE(files.write(Folder::documents, "stats.json", R"({"kills": 3,)").ok());
    Result<Json> broken = readJsonFile(files, Folder::documents, "stats.json");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.errorKind(), ErrorKind::failed);
    EXPECT_NE(broken.error().find("[stats.json] in the documents folder"), std::string::npos) << broken.error();

    ASSERT_TRUE(writeJsonFile(files, Folder::documents, "stats.json", Json{{"kills", 4}, {"deaths", 1}}).ok());
    Result<Json> good = readJsonFile(files, Folder::documents, "stats.json");
    ASSERT_TRUE(good.ok()) << good.error();
    EXPECT_EQ(encodeJson(*good), R"({"kills":4,"deaths":1})");
}

}  // namespace
}  // namespace platform
