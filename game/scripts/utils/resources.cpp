/*
 * Reads and writes JSON in the resource folder, turning the failures that the platform layer
 * returns as values into exceptions.
 */
#include "scripts/utils/resources.h"

#include <stdexcept>
#include <string>

#include "platform/json/json_file.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

namespace utils::Resources {

namespace {

constexpr platform::Folder RESOURCES = platform::Folder::resources;

}  // namespace

platform::Json fromJson(std::string_view path) {
    const platform::Files& files = FileUtil::files();
    // A refused path has no resolved form, so the message then shows the path as given.
    auto resolved = files.resolve(RESOURCES, path);
    const std::string shown = resolved ? resolved->string() : std::string(path);
    if (!resolved || !files.exists(RESOURCES, path)) throw std::runtime_error("File [" + shown + "] does not exist.");
    auto decoded = platform::readJsonFile(files, RESOURCES, path);
    if (!decoded) throw std::runtime_error("File [" + shown + "] could not be read: " + decoded.error());
    // Moves the parsed document out of the result instead of copying it.
    return std::move(decoded).value();
}

void toJson(const platform::Json& value, std::string_view path) {
    if (auto written = platform::writeJsonFile(FileUtil::files(), RESOURCES, path, value); !written) {
        // The reason goes to the log because the exception names only the path.
        log.error("Resource [" + std::string(path) + "]: " + written.error());
        throw std::runtime_error("Could not open [" + std::string(path) + "] for writing.");
    }
}

}  // namespace utils::Resources
