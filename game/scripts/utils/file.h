#pragma once
// Folders, file existence, copying and path rewriting. Folders are made through the platform's
// confined file access (never by changing the working folder), and every path built from data
// stays inside its root: ".." never climbs above a base, and a rebased path that would leave its
// new base is refused.
#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace utils::FileUtil {

inline constexpr std::string_view slash = "/";

// The platform's folders the file modules work in: start-up hands them over, tests their own.
void setFiles(const platform::Files* files);
// std::logic_error before setFiles.
const platform::Files& files();

// Makes sure folder dirName exists inside path (both relative to the base folder). A folder that
// cannot be made is logged and skipped: the write that needed it fails with its own error.
void mkDir(std::string_view path, std::string_view dirName, platform::Folder base);
// Every folder of a relative file path (all parts but the last), outermost first.
void mkTree(std::string_view path, platform::Folder base);

// Full paths on disk, as the platform resolves them. std::invalid_argument for an empty path:
// "A blank path does not exist."
bool fileExists(std::string_view fullPath);
void deleteFile(std::string_view fullPath);
// std::runtime_error "File [from] does not exist." (destination untouched) when the source cannot
// be read; the destination is written whole and atomically.
void copyFile(std::string_view from, std::string_view to);

// Every "\" and "/" as "/".
std::string normalizeSlashes(std::string_view path);
// The text before the last "/" or "\"; the whole path when there is neither.
std::string directoryPathFromFullPath(std::string_view path);
// The relative path resolved against the base: "." and empty parts vanish, ".." drops the last
// part but never the root of an absolute base nor anything above the start of a relative one.
std::string relativeToAbsolute(std::string_view relativePath, std::string_view basePath);
// The absolute path with as many characters cut off its front as the base has (the base is not
// checked to be a prefix), then one leading "/".
std::string absoluteToRelative(std::string_view absolutePath, std::string_view basePath);
// The path, relative to the old base, made relative to the new base. std::invalid_argument when
// it does not lie inside the new base.
std::string rebasePath(std::string_view path, std::string_view oldBase, std::string_view newBase);

}  // namespace utils::FileUtil
