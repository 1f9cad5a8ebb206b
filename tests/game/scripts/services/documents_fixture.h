/*
 * Points the game's file helper and the analytics sink at members of the fixture through static
 * calls, and detaches both in the destructor, so tests in one process must not overlap.
 */
#pragma once
// A documents folder of its own for each test, and the analytics events the test caused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "scripts/services/analytics_sink.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/file.h"

class DocumentsFixture : public testing::Test {
protected:
    DocumentsFixture()
        : root_(std::filesystem::temp_directory_path() /
                ("hogs-docs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()))),
          files_(platform::FolderRoots{root_ / "documents", root_ / "resources", root_ / "tmp"}) {
        // Clears what an earlier run with the same test name and process id may have left, so the
        // test starts with no documents.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "documents");
        utils::FileUtil::setFiles(&files_);
        services::AnalyticsSink::connect([this](std::string_view name, const services::AnalyticsSink::Params& params) {
            events_.emplace_back(std::string(name), params);
        });
    }
    ~DocumentsFixture() override {
        // The callback captures this, so it is replaced while events_ still exists.
        services::AnalyticsSink::connect({});
        utils::EventBus::shared().clear();
        utils::FileUtil::setFiles(nullptr);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path documents() const { return root_ / "documents"; }

    // Comes before files_, whose initializer reads it.
    std::filesystem::path root_;
    platform::Files files_;
    std::vector<std::pair<std::string, services::AnalyticsSink::Params>> events_;
};
