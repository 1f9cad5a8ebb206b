#pragma once
// Every text the game shows in its menus, overlays and heads-up display, looked up by a dotted id
// ("buttons.play") in the one strings document shipped with the resources. Only the "en" file is
// read; it is loaded on first use and kept for the whole run.
//
// Texts from the document are data, never printf formats: the templates of the "formatted" group
// are filled through the checked formatter, so a template that does not fit its arguments is
// reported and can never read an argument it was not given.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "scripts/utils/value_text.h"

namespace services::StringsService {

inline constexpr std::string_view STRINGS_DIR = "r/localization/strings";
inline constexpr std::string_view DEFAULT_LANGUAGE_CODE = "en";

// The resource path of a language's strings file: "r/localization/strings/en.json".
std::string stringsPath(std::string_view languageCode);

// Reads the strings document again and replaces the loaded strings. Throws the resource reader's
// error when the file is missing or broken, and std::runtime_error when it is not one object.
void reload();

// What the id names, unchanged. Each "."-separated part names a member of the object before it.
// A one-part id gives the top-level member itself (a whole group; null when absent). A missing
// member (absent, null or false) gives the empty text quietly; a text met where the id goes on
// gives the empty text and a warn line. The empty id gives the empty text.
platform::Json lookup(std::string_view stringId);

// The text for a dotted id; "" when the id names no text (missing, or a group: the latter is
// logged, as the caller asked for a text).
std::string getString(std::string_view stringId);

// The template at the id filled with the arguments in order (%s, %d, %.nf, "% s", ...). A missing
// template gives ""; one that does not fit the arguments is logged at error level and shown
// unfilled, so the player sees the text and the fault is in the log.
std::string formatValues(std::string_view stringId, std::span<const utils::Value> arguments);

template <typename... Args>
std::string getFormatted(std::string_view stringId, const Args&... arguments) {
    const std::vector<utils::Value> values{utils::toValue(arguments)...};
    return formatValues(stringId, values);
}

}  // namespace services::StringsService
