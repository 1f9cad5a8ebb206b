#pragma once
// The JSON files the game ships in its resource folder ("r/worlds/worlds.json", the level packs,
// the string table, "r/credits.json"). Read again on every call; the services that use them decide
// whether to keep the result. Writing is for the developer build's overworld editor.
#include <string_view>

#include "platform/json/json.h"

namespace utils::Resources {

// Throws std::runtime_error "File [resolved path] does not exist." for a missing (or refused)
// file, and names the file and the parser's reason for one that is not valid JSON.
platform::Json fromJson(std::string_view path);

// Writes whole and atomically; std::runtime_error "Could not open [path] for writing.".
void toJson(const platform::Json& value, std::string_view path);

}  // namespace utils::Resources
