/*
 * Makes folders through the platform's folder access, tests, deletes and copies files by full
 * path, and rewrites paths as plain text. Making folders needs setFiles to have run first; the
 * rest works without it. Rebasing chains the path functions: resolve against the old base, check
 * that the result lies inside the new one, then cut that base off.
 */
#include "scripts/utils/file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/files/atomic_file_writer.h"
#include "scripts/utils/log.h"
#include "scripts/utils/string.h"
#include "scripts/utils/running_game.h"

namespace utils::FileUtil {

namespace {

struct State {
    // Borrowed, not freed here: the object handed to setFiles must outlive its use.
    const platform::Files* files = nullptr;
};

const platform::Files*& boundFiles() { return runningGame().state<State>().files; }

std::string joinSegments(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? "/" : "") + parts[i];
    return joined;
}

// An absolute base keeps its leading empty part as its root; other empty parts are dropped.
std::vector<std::string> baseSegments(std::string_view basePath) {
    std::vector<std::string> parts;
    const std::vector<std::string> all = split(basePath, SLASH_PATTERN, std::nullopt, true);
    // Keeping part 0 even when empty turns "/a//b" into "", "a", "b", which joins back to "/a/b".
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!all[i].empty() || i == 0) parts.push_back(all[i]);
    return parts;
}

bool liesInside(const std::string& path, std::string base) {
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // An empty base means the start of a relative path, so just absolute paths fall outside it.
    if (base.empty()) return !path.starts_with('/');
    if (base == "/") return path.starts_with('/');
    // The added slash keeps "maps2/x" from counting as inside "maps".
    return path == base || path.starts_with(base + "/");
}

}  // namespace

void setFiles(const platform::Files* files) { boundFiles() = files; }

const platform::Files& files() {
    if (!boundFiles()) throw std::logic_error("The file modules are used before start-up handed them the folders.");
    return *boundFiles();
}

void mkDir(std::string_view path, std::string_view dirName, platform::Folder base) {
    const std::string folder = path.empty() ? std::string(dirName) : std::string(path) + "/" + std::string(dirName);
    if (files().isFolder(base, folder)) return;
    if (auto made = files().createFolders(base, folder); !made)
        log.warn("Could not create the folder [" + folder + "]: " + made.error());
}

void mkTree(std::string_view path, platform::Folder base) {
    std::vector<std::string> parts;
    for (std::string& part : split(path, "/"))
        if (!part.empty()) parts.push_back(std::move(part));
    std::string handled;
    // Stops before the last part, the file name: "a/b/c.json" makes "a", then "a/b", so a parent
    // is tried before its child.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        mkDir(handled, parts[i], base);
        handled += (handled.empty() ? "" : "/") + parts[i];
    }
}

bool fileExists(std::string_view fullPath) {
    if (fullPath.empty()) throw std::invalid_argument("A blank path does not exist.");
    std::error_code ignored;
    // Opening a folder as a stream can succeed on some systems, so folders are ruled out first.
    if (std::filesystem::is_directory(std::filesystem::path(fullPath), ignored)) return false;
    return std::ifstream(std::string(fullPath)).good();
}

void deleteFile(std::string_view fullPath) {
    std::error_code ignored;
    // Folders are left alone, and a missing file or failed removal passes silently.
    if (std::filesystem::is_regular_file(std::filesystem::path(fullPath), ignored))
        std::filesystem::remove(std::filesystem::path(fullPath), ignored);
}

void copyFile(std::string_view from, std::string_view to) {
    std::ifstream in{std::string(from), std::ios::binary};
    if (!in) throw std::runtime_error("File [" + std::string(from) + "] does not exist.");
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto writer = platform::AtomicFileWriter::open(std::filesystem::path(to));
    // Runs in order and stops at the first failure; a failed open, write or commit ends in the
    // same error.
    if (!writer || !writer->write(bytes) || !writer->commit())
        throw std::runtime_error("Could not open [" + std::string(to) + "] for writing.");
}

std::string normalizeSlashes(std::string_view path) {
    std::string normal(path);
    for (char& c : normal)
        if (c == '\\') c = '/';
    return normal;
}

std::string directoryPathFromFullPath(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return std::string(last == std::string_view::npos ? path : path.substr(0, last));
}

std::string relativeToAbsolute(std::string_view relativePath, std::string_view basePath) {
    std::vector<std::string> result = baseSegments(basePath);
    const bool absolute = !result.empty() && result.front().empty();
    for (const std::string& part : split(relativePath, SLASH_PATTERN, std::nullopt, true)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // From "/a", "../../b" drops "a", then keeps the empty root, giving "/b".
            if (result.size() > (absolute ? 1u : 0u)) result.pop_back();
            continue;
        }
        result.push_back(part);
    }
    // The lone empty root would join to an empty text, which reads as a relative path.
    if (absolute && result.size() == 1) return "/";
    return joinSegments(result);
}

std::string absoluteToRelative(std::string_view absolutePath, std::string_view basePath) {
    const std::string path = normalizeSlashes(absolutePath);
    const std::string base = normalizeSlashes(basePath);
    // A base as long as the path or longer leaves nothing; "/maps" cut from "/maps/x.json" leaves
    // "/x.json", whose slash goes next.
    std::string rest = base.size() < path.size() ? path.substr(base.size()) : std::string();
    if (rest.starts_with('/')) rest.erase(0, 1);
    return rest;
}

std::string rebasePath(std::string_view path, std::string_view oldBase, std::string_view newBase) {
    const std::string resolved = relativeToAbsolute(path, oldBase);
    // Must come before the cut, which removes by length alone: "../b.png" from "maps/a" resolves
    // to "maps/b.png", accepted for "maps" but refused for "maps/a".
    if (!liesInside(resolved, normalizeSlashes(newBase)))
        throw std::invalid_argument("The path [" + std::string(path) + "] leads outside [" + std::string(newBase) + "].");
    return absoluteToRelative(resolved, newBase);
}

}  // namespace utils::FileUtil
