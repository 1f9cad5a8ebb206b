#pragma once
// Resolving a relative path inside a folder so that it cannot leave it: the one gate every file
// operation goes through. Refused: empty paths, absolute paths, NUL bytes, ".." that climbs above
// the folder, and symbolic links (anywhere on the way) that lead outside it. "\" counts as a
// separator, as in the game's own paths.
#include <filesystem>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

enum class PathTarget {
    file,    // must name something inside the folder (not the folder itself)
    folder,  // "." names the folder itself
};

// The path made normal ("a/./b" is "a/b"; empty for the folder itself) when its text alone keeps
// it inside the folder, links aside: what a caller's own path must pass before the disk is asked.
Result<std::filesystem::path> normalInside(std::string_view relative, PathTarget target, std::string_view folderLabel);

// `folderLabel` names the folder in error messages ("documents folder").
Result<std::filesystem::path> resolveInside(const std::filesystem::path& root, std::string_view relative,
                                            PathTarget target, std::string_view folderLabel);

}  // namespace platform
