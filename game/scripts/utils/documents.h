#pragma once
// The player's JSON documents in the documents folder ("settings.json", "stats.json", ...), each
// read whole and written whole. Writes are atomic, so a document is either the old one or the
// new one, never half of each, and a document is written only when its text changes. Reads come
// from memory while the file on disk is the one last read or written (checked by its status, and
// by its bytes while it is too recent for the status to tell).
//
// A document that cannot be read (longer than 1 MB, nested deeper than 64, not JSON, not of its
// kind) is never handed on broken and never silently replaced: it is moved aside as a dated
// backup ("settings.corrupt-YYYYmmdd-HHMMSS.json"), the error is logged once, and the reader gets
// its default. A readable document holding a damaged value (see document_number.h) is copied
// aside the same way before it is next written, and written without that value.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/json/bounded_json.h"
#include "platform/json/json.h"

namespace utils::Documents {

inline constexpr platform::JsonLimits LIMITS{};

// The decoded document at a relative path. `fallback` (an empty record unless given) is what a
// missing, unreadable or refused document reads as; a document of another kind than the
// fallback (a list where a record belongs) counts as unreadable. The reference stays valid
// until the next read or write of the same document.
const platform::Json& fromJson(std::string_view path, const platform::Json& fallback = platform::Json::object());

// Writes the value's JSON text as the whole file, making the folders on its path; nothing when
// the file already holds that text. A document that can never be written turns saves off
// (documents_saves.h) and is kept in memory instead; a write that fails this once (a full disk)
// throws std::runtime_error "Could not open [path] for writing.".
void toJson(const platform::Json& value, std::string_view path);

// Moves a document that cannot be used aside as a dated backup and reports it (once, when even
// that fails); the next read finds it missing.
void keepAside(std::string_view path, std::string_view why);

// A member of a readable document whose value cannot be used: logged once (while the document
// stays as it is); before the document is next written its original is copied aside, and the
// member, wherever it holds that value, is left out of what is written (so it reads as its
// default from then on).
void reportDamaged(std::string_view path, std::string_view member, const platform::Json& value);

// The clock that dates the backups; the system clock unless start-up or a test sets another.
void setEpochSeconds(std::function<std::int64_t()> source);

}  // namespace utils::Documents
