#pragma once
// JSON documents and resources on disk: a file read and decoded, a value encoded and written
// whole and atomically. The caller decides what a missing or unreadable file means
// (Files::keepAside keeps a broken document for the player).
#include <string_view>

#include "platform/files/files.h"
#include "platform/json/json.h"

namespace platform {

// Errors keep the kind of the failure: notFound for a missing file, failed for an unreadable or
// undecodable one (the message then names the file).
Result<Json> readJsonFile(const Files& files, Folder folder, std::string_view path);

Result<void> writeJsonFile(const Files& files, Folder folder, std::string_view path, const Json& value,
                           JsonStyle style = JsonStyle::pretty);

}  // namespace platform
