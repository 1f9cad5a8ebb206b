#pragma once
// The values of typed keys: a key ending in "[" + c + "]" says how its text is read. n is a
// finite number (decimal or hexadecimal, blanks around allowed), j JSON within JSON_TEXT_LIMITS
// (as long and as deep as a document may be, so nothing built from it can run out of stack),
// b true for any casing of "true" and false otherwise.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/bounded_json.h"
#include "scripts/utils/value_text.h"

namespace utils {

inline constexpr platform::JsonLimits JSON_TEXT_LIMITS{};

// The value the text stands for under the type character n, j or b; nothing when it does not
// convert (JSON null included). Other characters are not typed: nothing either.
std::optional<Value> typedTextValue(std::string_view text, char typeChar);

// Why the text is not what the type character asks for, or nothing when it is. Stricter than
// typedTextValue for b, which reads any text but "true" as false: here only true or false in any
// casing pass. Readers that must refuse what would be dropped or misread (the map's properties)
// ask this.
std::optional<std::string> typedTextProblem(std::string_view text, char typeChar);

}  // namespace utils
