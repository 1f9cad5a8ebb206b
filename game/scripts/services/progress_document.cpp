/*
 * Loads, edits and looks up entries in one JSON list. change() starts from list(), so the file is
 * read before the first edit is applied. element() and slot() share the numbering from 1, but
 * where an entry is missing or of the wrong kind a reader gets null and a writer gets a new empty
 * entry.
 */
#include "scripts/services/progress_document.h"

#include <stdexcept>
#include <utility>

#include "scripts/utils/documents.h"

namespace services {

ProgressDocument::ProgressDocument(std::string path) : path_(std::move(path)) {}

const platform::Json& ProgressDocument::list() {
    if (!loaded_) {
        list_ = utils::Documents::fromJson(path_, platform::Json::array());
        // Set only after the read, so a read that throws is tried again on the next call.
        loaded_ = true;
    }
    return list_;
}

void ProgressDocument::change(const std::function<void(platform::Json& list)>& edit) {
    platform::Json next = list();
    edit(next);
    utils::Documents::toJson(next, path_);
    list_ = std::move(next);
}

const platform::Json* ProgressDocument::element(const platform::Json& list, int index, platform::Json::value_t kind) {
    if (!list.is_array() || index < 1 || static_cast<std::size_t>(index) > list.size()) return nullptr;
    const platform::Json& found = list[static_cast<std::size_t>(index - 1)];
    return found.type() == kind ? &found : nullptr;
}

platform::Json& ProgressDocument::slot(platform::Json& list, int index, platform::Json::value_t kind) {
    if (index < 1) throw std::logic_error("Progress entries are numbered from 1, not " + std::to_string(index) + ".");
    if (!list.is_array()) list = platform::Json::array();
    while (list.size() < static_cast<std::size_t>(index)) list.push_back(platform::Json(kind));
    // Taken after the list has grown, since growing may move its elements; the reference holds
    // only until the list grows again.
    platform::Json& found = list[static_cast<std::size_t>(index - 1)];
    if (found.type() != kind) found = platform::Json(kind);
    return found;
}

bool ProgressDocument::flag(const platform::Json* entry, const char* name) {
    if (!entry || !entry->is_object()) return false;
    const auto found = entry->find(name);
    return found != entry->end() && found->is_boolean() && found->get<bool>();
}

}  // namespace services
