#pragma once
// The game's three folders and every file operation on them. Paths are relative to a folder, use
// "/" (or "\") as separator and can never leave their folder (see confined_path.h). Writes are
// whole and atomic; failures come back as values with a message, never as exceptions.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/atomic_file_writer.h"
#include "platform/files/result.h"

namespace platform {

enum class Folder { documents, resources, temporary };

// "documents folder", "resource folder", "temporary folder": how messages name them.
std::string_view folderLabel(Folder folder);

struct FolderRoots {
    std::filesystem::path documents;
    std::filesystem::path resources;
    std::filesystem::path temporary;

    // Where the folders are on this machine:
    // documents: $HOGS_DOCUMENTS_ROOT (tests, playtests), else $XDG_DATA_HOME/hogsworth, else
    //            $HOME/.local/share/hogsworth;
    // resources: $HOGS_RESOURCE_ROOT, else `resourceRoot`;
    // temporary: "hogsworth" in the system's temporary folder ($TMPDIR, else /tmp).
    static FolderRoots standard(const std::filesystem::path& resourceRoot);
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

class Files {
public:
    explicit Files(FolderRoots roots);

    const std::filesystem::path& root(Folder folder) const;

    // The absolute path of `path` inside `folder`, or why it is refused.
    Result<std::filesystem::path> resolve(Folder folder, std::string_view path) const;

    // True when `path` names an existing file or folder inside `folder`.
    bool exists(Folder folder, std::string_view path) const;
    bool isFolder(Folder folder, std::string_view path) const;

    // The whole content. A missing file is an error of kind notFound; a file longer than
    // `maxBytes` is an error of kind failed, found without reading more than that.
    Result<std::string> read(Folder folder, std::string_view path,
                             std::size_t maxBytes = static_cast<std::size_t>(-1)) const;

    // Replaces the whole file atomically, creating the missing folders on its path first.
    Result<void> write(Folder folder, std::string_view path, std::string_view bytes) const;

    // Adds bytes at the end of the file (created when missing), in one write. The one write that
    // is not atomic: keep each call to whole lines so a crash can at worst lose the last one.
    Result<void> append(Folder folder, std::string_view path, std::string_view bytes) const;

    // Copies the bytes, writing the destination atomically; a missing source leaves it untouched.
    Result<void> copy(Folder fromFolder, std::string_view fromPath, Folder toFolder, std::string_view toPath) const;

    // Creates the folder and every missing folder above it ("." is the folder itself).
    Result<void> createFolders(Folder folder, std::string_view path) const;

    // The entries of a folder, sorted by name ("." lists the folder itself).
    Result<std::vector<FolderEntry>> list(Folder folder, std::string_view path) const;

    // Removes a file or an empty folder; nothing to remove is not an error.
    Result<void> remove(Folder folder, std::string_view path) const;

    // Moves an unreadable document out of the way so it is kept, not overwritten: "name.json"
    // becomes "name.corrupt-YYYYmmdd-HHMMSS.json" (UTC time of `epochSeconds`) in the same folder,
    // with "-2", "-3", ... added when that name is taken. Returns the new relative path.
    Result<std::string> keepAside(Folder folder, std::string_view path, std::int64_t epochSeconds) const;

    // Copies a document aside the same way before it is overwritten, leaving it in place: for a
    // document that was read with damaged values, so the player's original is never lost.
    Result<std::string> keepCopyAside(Folder folder, std::string_view path, std::int64_t epochSeconds) const;

    // Removes the temporary files that writes of processes no longer running left behind in the
    // folder and the folders below it. Returns how many were removed.
    int removeLeftoverTemporaries(Folder folder) const;

    // Test seam: runs inside every write between the data reaching the disk and the rename.
    void setBeforeRenameForTesting(AtomicFileWriter::BeforeRename hook) { beforeRename_ = std::move(hook); }

private:
    Result<std::filesystem::path> resolveFile(Folder folder, std::string_view path) const;
    Result<void> writeResolved(const std::filesystem::path& target, std::string_view bytes) const;
    // Where a backup of the document goes: `attempt` 1 is the dated name, later ones add "-N".
    static std::filesystem::path backupName(const std::filesystem::path& relative, std::int64_t epochSeconds, int attempt);

    FolderRoots roots_;
    AtomicFileWriter::BeforeRename beforeRename_;
};

}  // namespace platform
