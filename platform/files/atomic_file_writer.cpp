/*
 * Replaces a file as a whole: bytes go to a temporary file beside the target, which a rename then
 * puts in the target's place. The order is open, any number of writes, then commit. An fd_ of 0 or
 * more means the writer still owns an open temporary; destroying it in that state removes the
 * temporary and leaves the target as it was.
 */
#include "platform/files/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Must run before any other call that may change errno, so commit builds its error before cleaning
// up.
std::string systemReason() { return std::strerror(errno); }

// For "a.txt" in process 41 the first name is ".a.txt.tmp-41-0". It stays in the target's folder
// because a rename cannot cross file systems. temporaryOwner parses this form, so the two must
// change together.
fs::path temporaryNameFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

// A rename is only durable once the folder entry itself reaches the disk.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Reports nothing, as the rename has already taken effect.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Result<AtomicFileWriter> AtomicFileWriter::open(const fs::path& target) {
    if (!target.has_filename()) return failure("Cannot write [" + target.string() + "]: no file name");
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path temporary = temporaryNameFor(target);
        // O_EXCL refuses a name that exists, so a leftover is never overwritten; the next attempt
        // takes a new counter value.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return AtomicFileWriter(target, std::move(temporary), fd);
        if (errno != EEXIST) return failure("Cannot create a temporary file for [" + target.string() + "]: " + systemReason());
    }
    return failure("Cannot create a temporary file for [" + target.string() + "]: too many leftovers");
}

// The source is left with -1, so its destructor has nothing to close or remove.
AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), fd_(std::exchange(other.fd_, -1)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        // The unfinished temporary held so far must go before its path is overwritten.
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

Result<void> AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0) return failure("Cannot write [" + target_.string() + "]: the writer is closed");
    // A write may take only part of the bytes, so the loop goes on with the rest, and retries when
    // a signal interrupts.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return failure("Cannot write [" + target_.string() + "]: " + systemReason());
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Once past the first check, the writer ends up closed whether this succeeds or fails.
Result<void> AtomicFileWriter::commit(const BeforeRename& beforeRename) {
    if (fd_ < 0) return failure("Cannot write [" + target_.string() + "]: the writer is closed");
    if (::fsync(fd_) != 0) {
        Error error = failure("Cannot write [" + target_.string() + "]: " + systemReason());
        discard();
        return error;
    }
    // fd_ is cleared first so the descriptor is not closed twice. From here discard would do
    // nothing, so the failure paths unlink the temporary themselves.
    const int closed = ::close(std::exchange(fd_, -1));
    if (closed != 0) {
        Error error = failure("Cannot write [" + target_.string() + "]: " + systemReason());
        ::unlink(temporary_.c_str());
        return error;
    }
    // Runs when the new content is synced but the target is still the old one; a failure here
    // cancels the replacement.
    if (beforeRename) {
        if (Result<void> hook = beforeRename(); !hook) {
            ::unlink(temporary_.c_str());
            return hook;
        }
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Error error = failure("Cannot replace [" + target_.string() + "]: " + systemReason());
        ::unlink(temporary_.c_str());
        return error;
    }
    syncFolder(target_.parent_path());
    return {};
}

// Gives 41 for ".a.txt.tmp-41-0", and nothing for names of another form.
std::optional<long> AtomicFileWriter::temporaryOwner(std::string_view fileName) {
    constexpr std::string_view MARK = ".tmp-";
    if (!fileName.starts_with('.')) return std::nullopt;
    // Searches from the end because the target's own name may contain the mark. At least one
    // character must stand between the dot and the mark.
    const std::size_t mark = fileName.rfind(MARK);
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view numbers = fileName.substr(mark + MARK.size());
    const std::size_t dash = numbers.find('-');
    const auto allDigits = [](std::string_view text) {
        // At most 18 digits fit a 64-bit long, so stol below does not overflow.
        return !text.empty() && text.size() < 19 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) || !allDigits(numbers.substr(dash + 1)))
        return std::nullopt;
    return std::stol(std::string(numbers.substr(0, dash)));
}

void AtomicFileWriter::discard() {
    if (fd_ < 0) return;
    ::close(std::exchange(fd_, -1));
    ::unlink(temporary_.c_str());
}

}  // namespace platform
