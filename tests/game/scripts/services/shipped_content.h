#pragma once
// The file modules pointed at the resource root this build assembled (the game's own data),
// with a private documents folder, for tests that check the shipped content.
#include <filesystem>

#include "platform/files/files.h"
#include "platform/files/test_folder.h"
#include "scripts/utils/file.h"

namespace gametest {

class ShippedContent {
public:
    ShippedContent()
        : files_(platform::FolderRoots{temp_.path() / "documents", HOGS_TEST_RESOURCE_ROOT, temp_.path() / "tmp"}) {
        std::filesystem::create_directories(temp_.path() / "documents");
        utils::FileUtil::setFiles(&files_);
    }
    ~ShippedContent() { utils::FileUtil::setFiles(nullptr); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

private:
    platform::testing::TempFolder temp_;
    platform::Files files_;
};

}  // namespace gametest
