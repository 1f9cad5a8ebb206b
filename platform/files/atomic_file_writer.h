#pragma once
// Writes a file so that readers see either the old content or the whole new one, never a part:
// the bytes go to a temporary file beside the target, which is flushed to disk and then renamed
// over it. Used for documents and downloads alike. A writer that is destroyed without a commit
// removes its temporary file and leaves the target as it was.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

class AtomicFileWriter {
public:
    // Runs after the data is on disk and before the rename; an error from it aborts the commit.
    // Lets tests stand in for a crash or a failing disk at the one moment that matters.
    using BeforeRename = std::function<Result<void>()>;

    // Creates the temporary file in the target's folder, which must exist.
    static Result<AtomicFileWriter> open(const std::filesystem::path& target);

    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    Result<void> write(std::string_view bytes);
    // Flushes, syncs and renames over the target. After this (success or not) the writer is closed.
    Result<void> commit(const BeforeRename& beforeRename = {});
    // Drops the temporary file; the target keeps its old content.
    void discard();

    // The process that made a file of this name, when it is one of our temporary files
    // (".name.tmp-PID-N"): a kill between creating and renaming one leaves it behind.
    static std::optional<long> temporaryOwner(std::string_view fileName);

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporaryPath() const { return temporary_; }

private:
    AtomicFileWriter(std::filesystem::path target, std::filesystem::path temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

}  // namespace platform
