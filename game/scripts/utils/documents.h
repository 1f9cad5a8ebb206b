#pragma once
// The player's JSON documents in the documents folder ("settings.json", "stats.json", ...), each
// read whole and written whole. Writes are atomic, so a document is either the old one or the
// new one, never half of each. A document that cannot be read is never handed on broken and never
// silently replaced: it is moved aside as a dated backup ("settings.corrupt-YYYYmmdd-HHMMSS.json"),
// the error is logged once, and the reader gets its default.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/json/json.h"

namespace utils::Documents {

// The decoded document at a relative path. `fallback` (an empty record unless given) is what a
// missing, unreadable or refused document reads as; a document of another kind than the
// fallback (a list where a record belongs) counts as unreadable.
platform::Json fromJson(std::string_view path, const platform::Json& fallback = platform::Json::object());

// Writes the value's JSON text as the whole file, making the folders on its path. Throws
// std::runtime_error "Could not open [path] for writing." when it cannot.
void toJson(const platform::Json& value, std::string_view path);

// The clock that dates the backups; the system clock unless start-up or a test sets another.
void setEpochSeconds(std::function<std::int64_t()> source);

}  // namespace utils::Documents
