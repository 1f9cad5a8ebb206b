#include "scripts/utils/documents.h"

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/files/atomic_file_writer.h"
#include "platform/files/confined_path.h"
#include "platform/json/json_file.h"
#include "scripts/utils/documents_saves.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace utils::Documents {

namespace {

constexpr platform::Folder DOCUMENTS = platform::Folder::documents;
// File times are only as fine as the system's clock tick (a few ms; whole seconds on a few file
// systems, whose times show no nanoseconds): a file changed this soon after it was last checked
// may show the same status, so its bytes are compared instead.
constexpr std::int64_t RACY_NANOSECONDS = 50'000'000;
constexpr std::int64_t RACY_NANOSECONDS_WHOLE_SECONDS = 2'000'000'000;
constexpr std::size_t REPORTED_VALUE_LENGTH = 80;

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // ns
    std::int64_t changed = 0;   // ns
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    const auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return Stamp{status.st_dev, status.st_ino, status.st_size, ns(status.st_mtim), ns(status.st_ctim)};
}

// What the program last saw of one document: its status, its text and its value.
struct Entry {
    bool known = false;
    std::optional<Stamp> stamp;  // none: the file was missing
    std::int64_t checkedAt = 0;
    std::string text;
    platform::Json value;
    // Members found damaged (name and value): reported once, and left out of what is written,
    // so the defaults take their place; the original is copied aside first, once.
    std::vector<std::pair<std::string, platform::Json>> damaged;
    bool originalKept = false;
    // Written while saves are off: the value lives in memory only, and the file (which did not
    // change) is not read again for the rest of the run.
    bool unsaved = false;
};

struct State {
    std::function<std::int64_t()> epochSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // Keyed by the absolute path, so folders of different runs (tests) never share an entry.
    std::map<std::string, Entry, std::less<>> entries;
    // A document that could not even be moved aside is read again on every query; report it once.
    std::set<std::string, std::less<>> reported;
    // Why nothing is written any more, once a document or the folder could not be written.
    std::optional<std::string> savesOff;
};

State& state() { return runningGame().state<State>(); }

std::function<std::int64_t()>& epochSource() { return state().epochSeconds; }

std::map<std::string, Entry, std::less<>>& entries() { return state().entries; }

bool firstReport(std::string_view path) { return state().reported.emplace(path).second; }

bool sameKind(const platform::Json& value, const platform::Json& fallback) {
    if (fallback.is_object()) return value.is_object();
    if (fallback.is_array()) return value.is_array();
    return true;
}

void unreadable(std::string_view path, const std::string& why) {
    const platform::Files& files = FileUtil::files();
    auto kept = files.keepAside(DOCUMENTS, path, epochSource()());
    if (kept) {
        log.error("Document [" + std::string(path) + "] could not be read (" + why + "); kept it as [" + *kept +
                  "] and using the defaults.");
    } else if (firstReport(path)) {
        log.error("Document [" + std::string(path) + "] could not be read (" + why +
                  ") nor kept aside (" + kept.error() + "); using the defaults.");
    }
}

void setAbsent(Entry& entry, const platform::Json& fallback) {
    entry = Entry{};
    entry.known = true;
    entry.checkedAt = nowNanoseconds();
    entry.value = fallback;
}

bool racy(const Entry& entry) {
    if (!entry.stamp) return true;
    const bool wholeSeconds = entry.stamp->modified % 1'000'000'000 == 0;
    return entry.stamp->modified + (wholeSeconds ? RACY_NANOSECONDS_WHOLE_SECONDS : RACY_NANOSECONDS) > entry.checkedAt;
}

// Brings the entry in line with the file.
void refresh(Entry& entry, const std::filesystem::path& file, std::string_view path, const platform::Json& fallback) {
    if (entry.unsaved) return;
    const std::optional<Stamp> stamp = stampOf(file);
    if (entry.known && stamp == entry.stamp && sameKind(entry.value, fallback) && (!stamp || !racy(entry))) return;
    if (!stamp) return setAbsent(entry, fallback);

    const std::int64_t checkedAt = nowNanoseconds();
    auto text = FileUtil::files().read(DOCUMENTS, path, LIMITS.maxBytes);
    if (!text) {
        if (text.errorKind() == platform::ErrorKind::notFound) return setAbsent(entry, fallback);
        unreadable(path, text.error());
    } else if (entry.known && entry.stamp && *text == entry.text && sameKind(entry.value, fallback)) {
        entry.stamp = stamp;
        entry.checkedAt = checkedAt;
        return;
    } else if (auto decoded = platform::decodeBoundedJson(*text, LIMITS); !decoded) {
        unreadable(path, decoded.error());
    } else if (!sameKind(*decoded, fallback)) {
        unreadable(path, "not a " + std::string(fallback.type_name()));
    } else {
        entry = Entry{};
        entry.known = true;
        entry.stamp = stamp;
        entry.checkedAt = checkedAt;
        entry.text = std::move(text).value();
        entry.value = std::move(decoded).value();
        return;
    }
    setAbsent(entry, fallback);
    // Kept aside, the file is gone and the status says so; one that stayed is read again.
    entry.stamp = stampOf(file);
    if (entry.stamp) entry.known = false;
}

bool isDamaged(const Entry& entry, std::string_view name, const platform::Json& value) {
    for (const auto& [member, found] : entry.damaged)
        if (member == name && found == value) return true;
    return false;
}

// The document without its damaged members, wherever they are; the walk keeps its own list of
// values to visit rather than recursing.
platform::Json withoutDamaged(platform::Json document, const Entry& entry) {
    std::vector<platform::Json*> pending{&document};
    while (!pending.empty()) {
        platform::Json* value = pending.back();
        pending.pop_back();
        if (value->is_object()) {
            // Erasing moves the members after it, so the members to visit are taken afterwards.
            for (auto it = value->begin(); it != value->end();) {
                if (isDamaged(entry, it.key(), it.value())) it = value->erase(it);
                else ++it;
            }
        }
        if (value->is_structured())
            for (platform::Json& element : *value) pending.push_back(&element);
    }
    return document;
}

// The entry of a document, null when the folder refuses its path (`why` then says why); the file
// is where it is on disk.
Entry* entryFor(std::string_view path, std::filesystem::path& file, std::string* why = nullptr) {
    auto resolved = FileUtil::files().resolve(DOCUMENTS, path);
    if (!resolved) {
        if (firstReport(path)) log.error("Document [" + std::string(path) + "] refused: " + resolved.error());
        if (why) *why = resolved.error();
        return nullptr;
    }
    file = *resolved;
    return &entries()[file.string()];
}

// Refused paths have entries of their own, apart from the files', which hold a default or, once
// saves are off, what the run wrote.
Entry& refusedEntry(std::string_view path) {
    return entries()[FileUtil::files().root(DOCUMENTS).string() + "\x01refused\x01" + std::string(path)];
}

void keepUnsaved(Entry& entry, platform::Json value, std::string text) {
    auto damaged = std::move(entry.damaged);
    const bool originalKept = entry.originalKept;
    entry = Entry{};
    entry.known = true;
    entry.unsaved = true;
    entry.text = std::move(text);
    entry.value = std::move(value);
    entry.damaged = std::move(damaged);
    entry.originalKept = originalKept;
}

// Why the disk will not take the document at all: its path is refused (a link out of the folder
// or in a loop), its folders cannot be made (a file in the way) or no file can be made beside it
// (no permission, a read-only disk). Nothing when it would: a write that failed then went wrong
// this once (a full disk) and may work later.
std::optional<std::string> whyNeverWritable(std::string_view path) {
    const platform::Files& files = FileUtil::files();
    auto resolved = files.resolve(DOCUMENTS, path);
    if (!resolved) return resolved.error();
    const std::string folder = std::filesystem::path(std::string(path)).lexically_normal().parent_path().generic_string();
    if (auto made = files.createFolders(DOCUMENTS, folder.empty() ? "." : folder); !made) return made.error();
    // A writer that is not committed leaves nothing behind.
    if (auto probe = platform::AtomicFileWriter::open(*resolved); !probe) return probe.error();
    return std::nullopt;
}

}  // namespace

const platform::Json& fromJson(std::string_view path, const platform::Json& fallback) {
    std::filesystem::path file;
    Entry* entry = entryFor(path, file);
    if (!entry) {
        Entry& refused = refusedEntry(path);
        if (!refused.unsaved) setAbsent(refused, fallback);
        return refused.value;
    }
    refresh(*entry, file, path, fallback);
    return entry->value;
}

void toJson(const platform::Json& value, std::string_view path) {
    std::filesystem::path file;
    std::string refusal;
    Entry* entry = entryFor(path, file, &refusal);
    if (!entry) {
        // A path of the game's own that leaves the folder by its text alone is a mistake in the code.
        if (!platform::normalInside(path, platform::PathTarget::file, platform::folderLabel(DOCUMENTS)))
            throw std::runtime_error("Could not open [" + std::string(path) + "] for writing.");
        turnSavesOff("[" + std::string(path) + "] cannot be written (" + refusal + ")");
        keepUnsaved(refusedEntry(path), value, platform::encodeJson(value, platform::JsonStyle::pretty));
        return;
    }
    refresh(*entry, file, path, value.is_array() ? platform::Json::array() : platform::Json::object());
    const platform::Json cleaned = !entry->damaged.empty() ? withoutDamaged(value, *entry) : value;
    const std::string text = platform::encodeJson(cleaned, platform::JsonStyle::pretty);
    if (entry->known && (entry->stamp || entry->unsaved) && entry->text == text) return;
    if (!savesOn()) return keepUnsaved(*entry, cleaned, text);
    if (!entry->damaged.empty() && !entry->originalKept && entry->stamp) {
        auto kept = FileUtil::files().keepCopyAside(DOCUMENTS, path, epochSource()());
        if (kept) log.warn("Document [" + std::string(path) + "] held damaged values; kept it as [" + *kept + "].");
        else log.error("Document [" + std::string(path) + "] held damaged values and could not be kept aside (" +
                       kept.error() + ").");
    }
    // The platform makes the missing folders of the path, outermost first, before it writes.
    if (auto written = FileUtil::files().write(DOCUMENTS, path, text); !written) {
        if (const auto never = whyNeverWritable(path)) {
            turnSavesOff("[" + std::string(path) + "] cannot be written (" + *never + ")");
            return keepUnsaved(*entry, cleaned, text);
        }
        log.error("Document [" + std::string(path) + "]: " + written.error());
        entry->known = false;
        throw std::runtime_error("Could not open [" + std::string(path) + "] for writing.");
    }
    // Copies of the document kept elsewhere (a progress list) may bring the damaged values back.
    auto damaged = std::move(entry->damaged);
    *entry = Entry{};
    entry->known = true;
    entry->stamp = stampOf(file);
    entry->checkedAt = nowNanoseconds();
    entry->text = text;
    entry->value = cleaned;
    entry->damaged = std::move(damaged);
    entry->originalKept = !entry->damaged.empty();
}

void reportDamaged(std::string_view path, std::string_view what, const platform::Json& value) {
    std::filesystem::path file;
    Entry* entry = entryFor(path, file);
    if (!entry) return;
    if (isDamaged(*entry, what, value)) return;
    entry->damaged.emplace_back(what, value);
    std::string shown = platform::encodeJson(value);
    if (shown.size() > REPORTED_VALUE_LENGTH) shown = shown.substr(0, REPORTED_VALUE_LENGTH) + "...";
    log.warn("Document [" + std::string(path) + "]: [" + std::string(what) + "] holds " + shown +
             "; using its default.");
}

void keepAside(std::string_view path, std::string_view why) { unreadable(path, std::string(why)); }

bool savesOn() { return !state().savesOff; }

void turnSavesOff(std::string_view why) {
    if (state().savesOff) return;
    state().savesOff = std::string(why);
    log.warn("Saves are off: " + std::string(why) + ". The game carries on without saving.");
}

void checkSaves() {
    if (const auto never = whyNeverWritable(".writable"))
        turnSavesOff("the documents folder [" + FileUtil::files().root(DOCUMENTS).string() + "] cannot be written (" +
                     *never + ")");
}

void setEpochSeconds(std::function<std::int64_t()> source) { epochSource() = std::move(source); }

std::int64_t epochSeconds() { return epochSource()(); }

}  // namespace utils::Documents
