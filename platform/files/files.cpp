/*
 * Maps each of the three folders to a root path and carries out the file operations below it. An
 * operation on a caller's path resolves it first, and a refusal ends it there. Whole-file writes,
 * copies and backup copies meet in writeResolved, which creates the folders and hands the bytes to
 * AtomicFileWriter, while append writes straight to the file. The two ways of keeping a document
 * aside, by rename and by copy, share one naming scheme. Between calls the object holds nothing
 * but the roots and the test hook.
 */
#include "platform/files/files.h"

#include "platform/core/utc_time.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/files/confined_path.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run before any other call that may change it.
std::string systemReason() { return std::strerror(errno); }

std::string describe(Folder folder, std::string_view path) {
    return "[" + std::string(path) + "] in the " + std::string(folderLabel(folder));
}

// A variable that is set but empty counts as not set, so the caller falls through to its next
// choice.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Pipes, devices and folders are not files of the game, whatever their name.
bool isRegularFile(int fd) {
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // then read or written, even if the name is given to another one meanwhile.
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

std::string utcStamp(std::int64_t epochSeconds) { return formatUtc(epochSeconds, "%Y%m%d-%H%M%S"); }

}  // namespace

std::string_view folderLabel(Folder folder) {
    switch (folder) {
        case Folder::documents: return "documents folder";
        case Folder::resources: return "resource folder";
        case Folder::temporary: return "temporary folder";
    }
    return "unknown folder";
}

FolderRoots FolderRoots::standard(const fs::path& resourceRoot) {
    FolderRoots roots;
    // The first variable that is set wins. This one is used exactly as given, while the later
    // choices add a folder of the game's own: XDG_DATA_HOME=/d gives /d/hogsworth.
    if (const char* documents = environment("HOGS_DOCUMENTS_ROOT")) {
        roots.documents = documents;
    } else if (const char* data = environment("XDG_DATA_HOME")) {
        roots.documents = fs::path(data) / "hogsworth";
    } else if (const char* home = environment("HOME")) {
        roots.documents = fs::path(home) / ".local" / "share" / "hogsworth";
    } else {
        roots.documents = fs::current_path() / "hogsworth-data";
    }
    const char* resources = environment("HOGS_RESOURCE_ROOT");
    roots.resources = resources ? fs::path(resources) : resourceRoot;
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    // The lookup reports an error when the folder it arrives at does not exist or is no folder;
    // /tmp then takes its place.
    roots.temporary = (error ? fs::path("/tmp") : temporary) / "hogsworth";
    return roots;
}

Files::Files(FolderRoots roots) : roots_(std::move(roots)) {}

const fs::path& Files::root(Folder folder) const {
    switch (folder) {
        case Folder::documents: return roots_.documents;
        case Folder::resources: return roots_.resources;
        case Folder::temporary: return roots_.temporary;
    }
    // Reached only by a value outside the enum, since the switch covers every named folder.
    return roots_.documents;
}

Result<fs::path> Files::resolve(Folder folder, std::string_view path) const {
    return resolveInside(root(folder), path, PathTarget::folder, folderLabel(folder));
}

// Unlike resolve(), refuses a path that comes down to the folder itself, so read, write and remove
// cannot be pointed at the root with "." or "a/..".
Result<fs::path> Files::resolveFile(Folder folder, std::string_view path) const {
    return resolveInside(root(folder), path, PathTarget::file, folderLabel(folder));
}

bool Files::exists(Folder folder, std::string_view path) const {
    auto resolved = resolve(folder, path);
    std::error_code error;
    // A refused path gives the same false as a missing one; callers that need the reason use
    // resolve().
    return resolved && fs::exists(*resolved, error);
}

bool Files::isFolder(Folder folder, std::string_view path) const {
    auto resolved = resolve(folder, path);
    std::error_code error;
    return resolved && fs::is_directory(*resolved, error);
}

Result<std::string> Files::read(Folder folder, std::string_view path, std::size_t maxBytes) const {
    auto resolved = resolveFile(folder, path);
    if (!resolved) return resolved.errorInfo();
    // Opened without waiting, so a pipe left in a file's place cannot stall the game; anything
    // but a regular file (a pipe, a device, a folder) is refused as unreadable.
    const int fd = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a missing file gets a kind of its own, so a caller can tell "not there yet" from a
        // file that exists but cannot be opened.
        const ErrorKind kind = errno == ENOENT ? ErrorKind::notFound : ErrorKind::failed;
        return failure("Cannot read " + describe(folder, path) + ": " + systemReason(), kind);
    }
    if (!isRegularFile(fd)) {
        ::close(fd);
        return failure("Cannot read " + describe(folder, path) + ": not a regular file");
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any byte was read; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The message is built before close(), which may overwrite errno.
            Error error = failure("Cannot read " + describe(folder, path) + ": " + systemReason());
            ::close(fd);
            return error;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        // Checked after each chunk, so an oversized file is given up early: with a limit of 100
        // bytes, a huge file ends at the first chunk that takes the total past 100. A file of
        // exactly `maxBytes` is accepted.
        if (content.size() > maxBytes) {
            ::close(fd);
            return failure("Cannot read " + describe(folder, path) + ": longer than " + std::to_string(maxBytes) +
                           " bytes");
        }
    }
    ::close(fd);
    return content;
}

Result<void> Files::writeResolved(const fs::path& target, std::string_view bytes) const {
    std::error_code error;
    // The folders come first because the temporary file is created beside the target, in a folder
    // that must exist.
    fs::create_directories(target.parent_path(), error);
    if (error) return failure("Cannot create the folders of [" + target.string() + "]: " + error.message());
    auto writer = AtomicFileWriter::open(target);
    if (!writer) return writer.errorInfo();
    // Returning here destroys the writer uncommitted, which removes the temporary file and leaves
    // the target unchanged.
    if (auto written = writer->write(bytes); !written) return written;
    return writer->commit(beforeRename_);
}

Result<void> Files::write(Folder folder, std::string_view path, std::string_view bytes) const {
    auto resolved = resolveFile(folder, path);
    if (!resolved) return resolved.errorInfo();
    return writeResolved(*resolved, bytes);
}

Result<void> Files::append(Folder folder, std::string_view path, std::string_view bytes) const {
    auto resolved = resolveFile(folder, path);
    if (!resolved) return resolved.errorInfo();
    std::error_code error;
    fs::create_directories(resolved->parent_path(), error);
    if (error) return failure("Cannot create the folders of " + describe(folder, path) + ": " + error.message());
    // O_APPEND makes the system place each write at the current end of the file. The mode applies
    // only when the file is created here, and the process's umask narrows it.
    const int fd = ::open(resolved->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return failure("Cannot append to " + describe(folder, path) + ": " + systemReason());
    if (!isRegularFile(fd)) {
        ::close(fd);
        return failure("Cannot append to " + describe(folder, path) + ": not a regular file");
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            Error failed = failure("Cannot append to " + describe(folder, path) + ": " + systemReason());
            ::close(fd);
            return failed;
        }
        // A write may take fewer bytes than offered: if 6 of 10 are accepted, the next pass offers
        // the remaining 4.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
    return {};
}

Result<void> Files::copy(Folder fromFolder, std::string_view fromPath, Folder toFolder, std::string_view toPath) const {
    // The destination is checked before the source is read, and the source is in memory whole
    // before the destination is touched, so a failure in either step changes nothing on disk.
    auto target = resolveFile(toFolder, toPath);
    if (!target) return target.errorInfo();
    auto content = read(fromFolder, fromPath);
    if (!content) return content.errorInfo();
    return writeResolved(*target, *content);
}

Result<void> Files::createFolders(Folder folder, std::string_view path) const {
    auto resolved = resolve(folder, path);
    if (!resolved) return resolved.errorInfo();
    std::error_code error;
    fs::create_directories(*resolved, error);
    if (error) return failure("Cannot create " + describe(folder, path) + ": " + error.message());
    // Success is judged by what is at the path afterwards, not by the call's error code alone.
    if (!fs::is_directory(*resolved, error))
        return failure("Cannot create " + describe(folder, path) + ": a file of that name is in the way");
    return {};
}

Result<std::vector<FolderEntry>> Files::list(Folder folder, std::string_view path) const {
    auto resolved = resolve(folder, path);
    if (!resolved) return resolved.errorInfo();
    std::error_code error;
    fs::directory_iterator it(*resolved, error);
    if (error) {
        const ErrorKind kind = error == std::errc::no_such_file_or_directory ? ErrorKind::notFound : ErrorKind::failed;
        return failure("Cannot list " + describe(folder, path) + ": " + error.message(), kind);
    }
    std::vector<FolderEntry> entries;
    for (const fs::directory_entry& entry : it) {
        std::error_code kindError;
        // is_directory() follows links, so a link to a folder is listed as a folder. An entry
        // whose kind cannot be found out is listed as not a folder rather than failing the whole
        // list.
        entries.push_back({entry.path().filename().string(), entry.is_directory(kindError)});
    }
    // The system returns entries in no particular order. Names compare byte by byte, so "B" comes
    // before "a".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

Result<void> Files::remove(Folder folder, std::string_view path) const {
    auto resolved = resolveFile(folder, path);
    if (!resolved) return resolved.errorInfo();
    std::error_code error;
    // For a missing path this returns false without setting an error. A folder that still has
    // entries does set one. When the last part of the path is a link, the link goes and its target
    // stays.
    fs::remove(*resolved, error);
    if (error) return failure("Cannot remove " + describe(folder, path) + ": " + error.message());
    return {};
}

fs::path Files::backupName(const fs::path& relative, std::int64_t epochSeconds, int attempt) {
    // The stem ends at the last dot, so "saves/a.b.json" on attempt 2 becomes
    // "saves/a.b.corrupt-YYYYmmdd-HHMMSS-2.json", and the file keeps its extension.
    const std::string stem = relative.stem().string() + ".corrupt-" + utcStamp(epochSeconds);
    const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
    return relative.parent_path() / (stem + suffix + relative.extension().string());
}

Result<std::string> Files::keepAside(Folder folder, std::string_view path, std::int64_t epochSeconds) const {
    auto resolved = resolveFile(folder, path);
    if (!resolved) return resolved.errorInfo();
    std::error_code error;
    if (!fs::exists(*resolved, error))
        return failure("Cannot keep aside " + describe(folder, path) + ": it does not exist", ErrorKind::notFound);

    const fs::path relative = fs::path(std::string(path)).lexically_normal();
    // The stamp counts whole seconds, so backups made in the same second need the numbered names.
    // The bound ends the search after attempt 999.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path backup = backupName(relative, epochSeconds, attempt);
        const fs::path target = resolved->parent_path() / backup.filename();
        // Looks at the name itself without following it, so even a dangling link counts as taken.
        if (fs::exists(fs::symlink_status(target, error))) continue;
        // Never replace an earlier backup, even one made between the check and the rename.
        int renamed = ::renameat2(AT_FDCWD, resolved->c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EEXIST) continue;
        // EINVAL is the answer of a filesystem that does not support the no-replace flag; a plain
        // rename then does the move.
        if (renamed != 0 && errno == EINVAL) renamed = ::rename(resolved->c_str(), target.c_str());
        if (renamed != 0) return failure("Cannot keep aside " + describe(folder, path) + ": " + systemReason());
        return backup.generic_string();
    }
    return failure("Cannot keep aside " + describe(folder, path) + ": too many backups of that name");
}

Result<std::string> Files::keepCopyAside(Folder folder, std::string_view path, std::int64_t epochSeconds) const {
    auto resolved = resolveFile(folder, path);
    if (!resolved) return resolved.errorInfo();
    // Read once, before a name is searched for, so a document that is missing or unreadable fails
    // here and no backup is created.
    auto content = read(folder, path);
    if (!content) return content.errorInfo();
    const fs::path relative = fs::path(std::string(path)).lexically_normal();
    std::error_code error;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path backup = backupName(relative, epochSeconds, attempt);
        const fs::path target = resolved->parent_path() / backup.filename();
        if (fs::exists(fs::symlink_status(target, error))) continue;
        // The copy goes through the same temporary file and rename as any write, so a backup name
        // never holds half a document. A failed write ends the search, since another name would
        // not help a full disk.
        if (auto written = writeResolved(target, *content); !written) return written.errorInfo();
        return backup.generic_string();
    }
    return failure("Cannot keep aside " + describe(folder, path) + ": too many backups of that name");
}

int Files::removeLeftoverTemporaries(Folder folder) const {
    std::error_code error;
    fs::recursive_directory_iterator it(root(folder), fs::directory_options::skip_permission_denied, error);
    // A root that does not exist or cannot be opened has nothing to clear, so the count is 0.
    if (error) return 0;
    // Collected first and removed after the walk, because deleting entries under a running
    // iterator leaves it unspecified what the iterator still sees.
    std::vector<fs::path> leftovers;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error) break;
        // is_regular_file() follows links, so links need the second test to be left out.
        if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
        const auto owner = AtomicFileWriter::temporaryOwner(it->path().filename().string());
        // Files of this very process are kept too: one of its own writers may be between open and
        // commit.
        if (!owner || *owner == ::getpid()) continue;
        // A writer that still runs (another copy of the game) keeps its file.
        if (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno == EPERM) continue;
        leftovers.push_back(it->path());
    }
    int removed = 0;
    // Counts only files this call really deleted. One that has vanished meanwhile or cannot be
    // removed is passed over without an error.
    for (const fs::path& leftover : leftovers) removed += fs::remove(leftover, error) ? 1 : 0;
    return removed;
}

}  // namespace platform
