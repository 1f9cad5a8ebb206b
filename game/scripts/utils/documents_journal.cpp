#include "scripts/utils/documents_journal.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/json/bounded_json.h"
#include "scripts/utils/document_number.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_saves.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

// Every change of a journal is checked before anything is written, and a journal of which any
// change does not fit its document is kept aside whole, the documents untouched: a change sets
// one member of nested records, so an empty pointer (the whole document), a document that is not
// a record, a pointer through a value that is no record, a record or list replaced by a value of
// another kind (or the other way round), and a result the read limits would refuse never fit.
// While saves are off a journal is applied in memory and stays on disk for a start that can write.
namespace utils::Documents {

namespace {

constexpr platform::Folder DOCUMENTS = platform::Folder::documents;

// How a message names the kind of a value.
std::string kindName(const platform::Json& value) {
    switch (value.type()) {
        case platform::Json::value_t::object: return "a record";
        case platform::Json::value_t::array: return "a list";
        case platform::Json::value_t::string: return "a text";
        case platform::Json::value_t::boolean: return "a flag";
        case platform::Json::value_t::null: return "nothing";
        default: return "a number";
    }
}

// A hostile pointer may be long: the message shows its start.
std::invalid_argument doesNotFit(const std::string& pointer, std::string_view path, const std::string& why) {
    return std::invalid_argument("Change [" + pointer.substr(0, 80) + (pointer.size() > 80 ? "..." : "") +
                                 "] does not fit [" + std::string(path) + "]: " + why);
}

// The member names a pointer walks, outermost first ("/top_hat/purchased": top_hat, purchased).
std::vector<std::string> namesOf(const std::string& pointer, std::string_view path) {
    const auto refuse = [&](const std::string& why) { return doesNotFit(pointer, path, why); };
    if (pointer.empty()) throw refuse("it names the whole document");
    try {
        (void)platform::Json::json_pointer(pointer);
    } catch (const platform::Json::exception& error) {
        throw refuse(error.what());
    }
    std::vector<std::string> names;
    for (std::size_t start = 1; start <= pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', start), pointer.size());
        std::string name = pointer.substr(start, end - start);
        for (std::size_t at = 0; (at = name.find('~', at)) != std::string::npos; ++at)
            name.replace(at, 2, name[at + 1] == '1' ? "/" : "~");
        names.push_back(std::move(name));
        if (static_cast<int>(names.size()) >= LIMITS.maxDepth) throw refuse("it is nested too deep for a document");
        start = end + 1;
    }
    return names;
}

// A change sets one member of nested records: it never goes through, nor replaces, a value of
// another kind (a number by a record, a record by a number), so the document keeps its shape.
void apply(platform::Json& document, const Change& change, std::string_view path) {
    const std::vector<std::string> names = namesOf(change.pointer, path);
    const auto refuse = [&](const std::string& why) { return doesNotFit(change.pointer, path, why); };
    platform::Json* at = &document;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        platform::Json& next = (*at)[names[i]];
        if (next.is_null()) next = platform::Json::object();
        if (!next.is_object()) throw refuse("[" + names[i] + "] is not a record");
        at = &next;
    }
    const auto found = at->find(names.back());
    if (found != at->end() && !found->is_null() && (found->is_structured() || change.value.is_structured()) &&
        found->type() != change.value.type())
        throw refuse("it would replace " + kindName(*found) + " by " + kindName(change.value));
    (*at)[names.back()] = change.value;
}

platform::Json applied(platform::Json document, const std::vector<Change>& changes, std::string_view path) {
    for (const Change& change : changes)
        if (change.document == path) apply(document, change, path);
    // What is written must read back: a change may not make its document unreadable.
    if (auto check = platform::decodeBoundedJson(platform::encodeJson(document, platform::JsonStyle::pretty), LIMITS);
        !check)
        throw std::invalid_argument("The changes to [" + std::string(path) + "] would make it unreadable: " +
                                    check.error());
    return document;
}

// Every document a change names, with the changes made; only those that really change. Each
// must be a record (or missing): a list is another kind of document, which a change never fits.
std::map<std::string, platform::Json> changedDocuments(const std::vector<Change>& changes) {
    std::map<std::string, platform::Json> documents;
    for (const Change& change : changes) {
        if (documents.contains(change.document)) continue;
        // Read as whatever it is, so a document of another kind is left where it is.
        const platform::Json& found = fromJson(change.document, platform::Json());
        if (!found.is_null() && !found.is_object())
            throw doesNotFit(change.pointer, change.document, "it holds " + kindName(found) + ", not a record");
        const platform::Json current = found.is_null() ? platform::Json::object() : found;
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
    // One document is written atomically anyway; more need the journal. While saves are off
    // nothing reaches the disk, so there is nothing to journal.
    const bool journaled = documents.size() > 1 && savesOn();
    if (journaled) toJson(journalOf(changes), JOURNAL);
    for (const auto& [path, document] : documents) toJson(document, path);
    // Saves that went off on the way leave the journal for a start that can finish it.
    if (journaled && savesOn()) removeJournal();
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
    std::map<std::string, platform::Json> documents;
    try {
        // Every change is checked before anything is written: the journal is finished whole or not at all.
        documents = changedDocuments(*changes);
    } catch (const std::invalid_argument& error) {
        // A journal that can never be applied is kept for the player, not retried forever.
        auto kept = files.keepAside(DOCUMENTS, JOURNAL, epochSeconds());
        log.error("Document [" + std::string(JOURNAL) + "] was not finished: " + error.what() + "; " +
                  (kept ? "kept it as [" + *kept + "]" : "could not keep it aside (" + kept.error() + ")") +
                  " and left its documents as they were.");
        return;
    }
    log.warn("Finishing " + std::to_string(changes->size()) + " interrupted changes from [" + std::string(JOURNAL) +
             "].");
    try {
        for (const auto& [path, document] : documents) toJson(document, path);
        if (savesOn()) removeJournal();
    } catch (const std::runtime_error& error) {
        log.error("Could not finish the interrupted changes; trying again at the next start: " +
                  std::string(error.what()));
    }
}

}  // namespace utils::Documents
