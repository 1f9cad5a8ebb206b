/*
 * Turns a caller's relative path into a full path under a root folder, in two stages. The first
 * works on the text alone: it unifies separators, folds "." and ".." parts, and rejects what is
 * empty, absolute or climbs out. The second walks the result from the real root, putting each
 * link's target in its place, and compares where the walk ends with that root. The walked path
 * serves only this check: the caller gets the root joined with the normal path, links unreplaced.
 */
#include "platform/files/confined_path.h"

#include <algorithm>
#include <deque>
#include <string>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

Error refused(std::string_view relative, std::string_view folderLabel, std::string_view why) {
    return failure("Path [" + std::string(relative) + "] refused: " + std::string(why) + " (" +
                       std::string(folderLabel) + ")",
                   ErrorKind::outsideFolder);
}

// "a/b/" and "a/b" are the same folder; the trailing empty part would spoil the comparison.
fs::path withoutTrailingSeparator(const fs::path& path) {
    // A path ending in a separator has no filename, and its parent_path() drops just that
    // separator: "/data/game/" gives "/data/game". A bare "/" has no relative part and stays as it
    // is.
    if (!path.has_filename() && path.has_relative_path()) return path.parent_path();
    return path;
}

bool startsWith(const fs::path& inner, const fs::path& outer) {
    // Compares whole parts, not characters, so "/data/game2" is not inside "/data/game". Equal
    // paths pass.
    auto [outerEnd, innerEnd] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}

// Where `relative` really leads from the already real folder `base`, each link replaced by its
// target, one part at a time, as the system would walk it.
Result<fs::path> followLinks(const fs::path& base, const fs::path& relative) {
    // Two links that point at each other would refill the queue forever; the bound ends the walk
    // with an error.
    constexpr int MAX_LINKS = 40;
    std::deque<fs::path> pending(relative.begin(), relative.end());
    fs::path current = base;
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = pending.front();
        pending.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Links before this point are already replaced, so after a link to "/x/y" this leads
            // to "/x", not to the folder holding the link.
            current = current.parent_path();
            continue;
        }
        const fs::path next = current / part;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(next, error))) {
            current = next;
            continue;
        }
        if (++links > MAX_LINKS) return failure("too many symbolic links");
        const fs::path link = fs::read_symlink(next, error);
        if (error) return failure(error.message());
        // A relative target goes on from `current`, which is still the folder holding the link.
        if (link.is_absolute()) current = link.root_path();
        const fs::path linkSteps = link.relative_path();
        // With "b/c" to walk and "b" a link to "x/y", the queue becomes x, y, c.
        pending.insert(pending.begin(), linkSteps.begin(), linkSteps.end());
    }
    return current;
}

}  // namespace

Result<fs::path> normalInside(std::string_view relative, PathTarget target, std::string_view folderLabel) {
    if (relative.empty()) return refused(relative, folderLabel, "the path is empty");
    if (relative.find('\0') != std::string_view::npos) return refused(relative, folderLabel, "the path holds a NUL byte");

    std::string text(relative);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.front() == '/') return refused(relative, folderLabel, "absolute paths are not allowed");

    const fs::path normal = fs::path(text).lexically_normal();
    const bool isFolderItself = normal.empty() || normal == ".";
    if (isFolderItself && target == PathTarget::file)
        return refused(relative, folderLabel, "the path names the folder, not a file");
    // Normalizing leaves any excess ".." at the front ("a/../../b" is "../b"), so the first part
    // tells.
    if (!isFolderItself && *normal.begin() == "..") return refused(relative, folderLabel, "it climbs out of the folder");
    return isFolderItself ? fs::path() : normal;
}

Result<fs::path> resolveInside(const fs::path& root, std::string_view relative, PathTarget target,
                               std::string_view folderLabel) {
    auto inside = normalInside(relative, target, folderLabel);
    if (!inside) return inside;
    const fs::path& normal = *inside;
    const bool isFolderItself = normal.empty();
    const fs::path full = isFolderItself ? root : root / normal;

    // Links are followed, dangling ones included (a write would go where they point); wherever
    // they lead must still be inside.
    std::error_code error;
    const fs::path realRoot = withoutTrailingSeparator(fs::weakly_canonical(root, error));
    if (error) return failure("Cannot resolve the " + std::string(folderLabel) + ": " + error.message());
    auto real = followLinks(realRoot, normal);
    if (!real) return failure("Cannot resolve path [" + std::string(relative) + "]: " + real.error());
    if (!startsWith(*real, realRoot)) return refused(relative, folderLabel, "a symbolic link leads outside the folder");
    if (*real == realRoot && target == PathTarget::file)
        return refused(relative, folderLabel, "the path names the folder, not a file");
    return full;
}

}  // namespace platform
