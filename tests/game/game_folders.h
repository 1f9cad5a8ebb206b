/*
 * Gives a test its own folders on disk and points the game's global file, clock, log and analytics
 * hooks at them for the life of one object. Log lines and events flow through callbacks into
 * vectors that the test reads back. Since the hooks are global, two of these objects must not be
 * alive at once: the later would take over the earlier's hooks, and whichever died first would cut
 * off the other. The free functions read and write files directly, bypassing the game's file
 * modules.
 */
#pragma once
// The game's folders in a fresh temporary folder (documents/, res/, tmp/), handed to the file
// modules for one test, with the log's lines and the analytics events captured.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/test_folder.h"
#include "scripts/services/analytics_sink.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

namespace gametest {

inline constexpr std::int64_t BACKUP_TIME = 1'800'000'000;  // 2027-01-15 08:00:00 UTC

struct SentEvent {
    std::string name;
    services::AnalyticsSink::Params params;
};

class GameFolders {
public:
    GameFolders()
        : files_(platform::FolderRoots{temp_.path() / "documents", temp_.path() / "res", temp_.path() / "tmp"}) {
        // The Files object was built from these paths before they existed; the folders are made
        // here, before the game's modules are given access to it.
        for (const char* folder : {"documents", "res", "tmp"}) std::filesystem::create_directories(temp_.path() / folder);
        utils::FileUtil::setFiles(&files_);
        utils::Documents::setEpochSeconds([] { return BACKUP_TIME; });
        // The callbacks hold this, which is why the class cannot be copied and why the destructor
        // unhooks them before the vectors go.
        utils::log.setWriter([this](std::string_view line) { lines_.emplace_back(line); });
        services::AnalyticsSink::connect([this](std::string_view name, const services::AnalyticsSink::Params& params) {
            // The name arrives as a view, so it is copied into a string that can outlive the call.
            events_.push_back({std::string(name), params});
        });
    }
    ~GameFolders() {
        services::AnalyticsSink::connect({});
        utils::log.setWriter(utils::Log::standardOutput());
        utils::FileUtil::setFiles(nullptr);
    }
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    platform::Files& files() { return files_; }
    std::filesystem::path documents() const { return temp_.path() / "documents"; }
    std::filesystem::path resources() const { return temp_.path() / "res"; }
    const std::vector<std::string>& logLines() const { return lines_; }
    std::vector<SentEvent>& events() { return events_; }

    std::vector<std::string> documentNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so sorting lets a test compare the whole list.
        // Subfolders are listed by name but not entered.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // Declared before files_, whose roots are computed from its path during construction.
    platform::testing::TempFolder temp_;
    platform::Files files_;
    std::vector<std::string> lines_;
    std::vector<SentEvent> events_;
};

// The whole content of a file on disk.
inline std::string contentOf(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file. Binary mode
    // keeps line endings as they are on disk.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Replaces any earlier content. The stream is a temporary, so the file is closed by the end of
    // this statement and can be read at once.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace gametest
