#include "scripts/utils/documents_journal.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "scripts/utils/document_number.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

namespace utils::Documents {

namespace {

constexpr platform::Folder DOCUMENTS = platform::Folder::documents;

platform::Json applied(platform::Json document, const std::vector<Change>& changes, std::string_view path) {
    for (const Change& change : changes) {
        if (change.document != path) continue;
        try {
            document[platform::Json::json_pointer(change.pointer)] = change.value;
        } catch (const platform::Json::exception& error) {
            throw std::invalid_argument("Change [" + change.pointer + "] does not fit [" + std::string(path) +
                                        "]: " + error.what());
        }
    }
    return document;
}

// Every document a change names, with the changes made; only those that really change.
std::map<std::string, platform::Json> changedDocuments(const std::vector<Change>& changes) {
    std::map<std::string, platform::Json> documents;
    for (const Change& change : changes) {
        if (documents.contains(change.document)) continue;
        const platform::Json& current = fromJson(change.document);
        platform::Json next = applied(current, changes, change.document);
        if (next != current) documents.emplace(change.document, std::move(next));
    }
    return documents;
}

platform::Json journalOf(const std::vector<Change>& changes) {
    platform::Json list = platform::Json::array();
    for (const Change& change : changes)
        list.push_back({{"document", change.document}, {"pointer", change.pointer}, {"value", change.value}});
    return platform::Json{{"changes", std::move(list)}};
}

std::optional<std::vector<Change>> changesOf(const platform::Json& journal) {
    const auto list = journal.find("changes");
    if (list == journal.end() || !list->is_array()) return std::nullopt;
    std::vector<Change> changes;
    for (const platform::Json& item : *list) {
        const platform::Json* document = member(&item, "document");
        const platform::Json* pointer = member(&item, "pointer");
        const platform::Json* value = member(&item, "value");
        if (!document || !document->is_string() || !pointer || !pointer->is_string() || !value) return std::nullopt;
        if (document->get<std::string>() == JOURNAL) return std::nullopt;
        if (!FileUtil::files().resolve(DOCUMENTS, document->get<std::string>())) return std::nullopt;
        changes.push_back({document->get<std::string>(), pointer->get<std::string>(), *value});
    }
    return changes;
}

void removeJournal() {
    if (auto removed = FileUtil::files().remove(DOCUMENTS, JOURNAL); !removed)
        log.error("Document [" + std::string(JOURNAL) + "]: " + removed.error());
}

}  // namespace

std::string pointerTo(std::initializer_list<std::string_view> names) {
    platform::Json::json_pointer pointer;
    for (std::string_view name : names) pointer /= std::string(name);
    return pointer.to_string();
}

void changeTogether(const std::vector<Change>& changes) {
    const std::map<std::string, platform::Json> documents = changedDocuments(changes);
    if (documents.empty()) return;
    // One document is written atomically anyway; more need the journal.
    const bool journaled = documents.size() > 1;
    if (journaled) toJson(journalOf(changes), JOURNAL);
    for (const auto& [path, document] : documents) toJson(document, path);
    if (journaled) removeJournal();
}

void recover() {
    const platform::Files& files = FileUtil::files();
    if (const int removed = files.removeLeftoverTemporaries(DOCUMENTS))
        log.info("Removed " + std::to_string(removed) + " temporary files of interrupted writes.");
    if (!files.exists(DOCUMENTS, JOURNAL)) return;
    const std::optional<std::vector<Change>> changes = changesOf(fromJson(JOURNAL));
    if (!changes) {
        if (files.exists(DOCUMENTS, JOURNAL)) keepAside(JOURNAL, "not a list of changes");
        return;
    }
    log.warn("Finishing " + std::to_string(changes->size()) + " changes that were interrupted.");
    try {
        for (const auto& [path, document] : changedDocuments(*changes)) toJson(document, path);
        removeJournal();
    } catch (const std::invalid_argument& error) {
        // A journal that can never be applied is kept for the player, not retried forever.
        if (files.exists(DOCUMENTS, JOURNAL)) keepAside(JOURNAL, error.what());
    } catch (const std::runtime_error& error) {
        log.error("Could not finish the interrupted changes; trying again at the next start: " +
                  std::string(error.what()));
    }
}

}  // namespace utils::Documents
