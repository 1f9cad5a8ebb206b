/*
 * Finds texts by dotted id in one JSON document that is held per running game. getString and
 * formatValues both go through lookup, which loads the document on first use by way of strings.
 * Missing ids end in an empty text, but a failed load throws through all of them.
 */
#include "scripts/services/strings.h"

#include <optional>
#include <stdexcept>

#include "scripts/utils/format.h"
#include "scripts/utils/log.h"
#include "scripts/utils/resources.h"
#include "scripts/utils/string.h"
#include "scripts/utils/running_game.h"

namespace services::StringsService {

namespace {

struct State {
    std::optional<platform::Json> strings;
};

std::optional<platform::Json>& loadedStrings() { return utils::runningGame().state<State>().strings; }

// If reload throws, nothing has been stored, so the next lookup tries to load again.
const platform::Json& strings() {
    if (!loadedStrings()) reload();
    return *loadedStrings();
}

bool isMissing(const platform::Json& member) { return member.is_null() || member == false; }

}  // namespace

std::string stringsPath(std::string_view languageCode) {
    return std::string(STRINGS_DIR) + "/" + std::string(languageCode) + ".json";
}

void reload() {
    const std::string path = stringsPath(DEFAULT_LANGUAGE_CODE);
    platform::Json document = utils::Resources::fromJson(path);
    if (!document.is_object()) throw std::runtime_error("The strings file [" + path + "] is not one JSON object.");
    // Assigned only after the check, so a failed reload keeps the strings loaded before.
    loadedStrings() = std::move(document);
}

platform::Json lookup(std::string_view stringId) {
    const std::vector<std::string> parts = utils::split(stringId, ".");
    const platform::Json& root = strings();
    if (parts.empty()) return "";
    // A single part skips isMissing: an absent member gives null and a stored false comes back as
    // false, not as the empty text.
    if (parts.size() == 1) {
        const auto found = root.find(parts.front());
        return found == root.end() ? platform::Json() : *found;
    }
    const platform::Json* current = &root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto found = current->find(parts[i]);
        if (found == current->end() || isMissing(*found)) return "";
        // Returning before the object test lets an id end on a group: "buttons.play" gives
        // whatever play holds, while "buttons.play.x" warns if play is a text.
        if (i + 1 == parts.size()) return *found;
        if (!found->is_object()) {
            utils::log.warn("Was looking for an object called [" + parts[i] + "] and couldn't find it.");
            return "";
        }
        current = &*found;
    }
    return "";
}

std::string getString(std::string_view stringId) {
    const platform::Json value = lookup(stringId);
    if (value.is_string()) return value.get<std::string>();
    // Null stays quiet because it is what lookup gives for an absent one-part id.
    if (!value.is_null()) utils::log.warn("String id [" + std::string(stringId) + "] names no text.");
    return "";
}

std::string formatValues(std::string_view stringId, std::span<const utils::Value> arguments) {
    const std::string pattern = getString(stringId);
    try {
        return utils::formatValues(pattern, arguments);
    } catch (const std::invalid_argument& e) {
        utils::log.error("The template [" + std::string(stringId) + "] does not fit its arguments: " + e.what());
        return pattern;
    }
}

}  // namespace services::StringsService
