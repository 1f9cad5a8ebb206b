#pragma once
// JSON text to values and back. Values are nlohmann::ordered_json, so objects keep the order in
// which their members were read or added. Decoding bad text gives an error value with the
// parser's message; nothing throws out of here.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

using Json = nlohmann::ordered_json;

enum class JsonStyle {
    compact,  // one line, no blanks: logs, network bodies
    pretty,   // two-space indents: documents a person may open
};

// The value of the whole text. Anything but one JSON value (possibly surrounded by white space)
// is an error: empty text, a cut-off document, trailing garbage.
Result<Json> decodeJson(std::string_view text);

// Never fails: text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
std::string encodeJson(const Json& value, JsonStyle style = JsonStyle::compact);

}  // namespace platform
