#include "platform/json/json.h"

namespace platform {

namespace {

// nlohmann prefixes its messages with an id ("[json.exception.parse_error.101] "); the rest says
// what and where, which is what a log reader needs.
std::string withoutExceptionId(std::string message) {
    if (message.rfind("[json.exception.", 0) == 0) {
        const auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

}  // namespace

Result<Json> decodeJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        return failure("Invalid JSON: " + withoutExceptionId(error.what()));
    }
}

std::string encodeJson(const Json& value, JsonStyle style) {
    const int indent = style == JsonStyle::pretty ? 2 : -1;
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
