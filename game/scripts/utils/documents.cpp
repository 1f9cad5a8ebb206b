#include "scripts/utils/documents.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/json/json_file.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace utils::Documents {

namespace {

constexpr platform::Folder DOCUMENTS = platform::Folder::documents;

struct State {
    std::function<std::int64_t()> epochSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // A document that could not even be moved aside is read again on every query; report it once.
    std::set<std::string, std::less<>> reported;
};

State& state() { return runningGame().state<State>(); }

std::function<std::int64_t()>& epochSource() { return state().epochSeconds; }

bool firstReport(std::string_view path) { return state().reported.emplace(path).second; }

bool sameKind(const platform::Json& value, const platform::Json& fallback) {
    if (fallback.is_object()) return value.is_object();
    if (fallback.is_array()) return value.is_array();
    return true;
}

platform::Json unreadable(std::string_view path, const std::string& why, const platform::Json& fallback) {
    const platform::Files& files = FileUtil::files();
    auto kept = files.keepAside(DOCUMENTS, path, epochSource()());
    if (kept) {
        log.error("Document [" + std::string(path) + "] could not be read (" + why + "); kept it as [" + *kept +
                  "] and using the defaults.");
    } else if (firstReport(path)) {
        log.error("Document [" + std::string(path) + "] could not be read (" + why +
                  ") nor kept aside (" + kept.error() + "); using the defaults.");
    }
    return fallback;
}

}  // namespace

platform::Json fromJson(std::string_view path, const platform::Json& fallback) {
    const platform::Files& files = FileUtil::files();
    if (auto resolved = files.resolve(DOCUMENTS, path); !resolved) {
        if (firstReport(path)) log.error("Document [" + std::string(path) + "] refused: " + resolved.error());
        return fallback;
    }
    auto document = platform::readJsonFile(files, DOCUMENTS, path);
    if (!document) {
        if (document.errorKind() == platform::ErrorKind::notFound) return fallback;
        return unreadable(path, document.error(), fallback);
    }
    if (!sameKind(*document, fallback)) return unreadable(path, "not a " + std::string(fallback.type_name()), fallback);
    return std::move(document).value();
}

void toJson(const platform::Json& value, std::string_view path) {
    // The platform makes the missing folders of the path, outermost first, before it writes.
    if (auto written = platform::writeJsonFile(FileUtil::files(), DOCUMENTS, path, value); !written) {
        log.error("Document [" + std::string(path) + "]: " + written.error());
        throw std::runtime_error("Could not open [" + std::string(path) + "] for writing.");
    }
}

void setEpochSeconds(std::function<std::int64_t()> source) { epochSource() = std::move(source); }

}  // namespace utils::Documents
