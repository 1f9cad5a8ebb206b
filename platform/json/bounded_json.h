#pragma once
// Decoding text that comes from outside the program (the player's documents) with limits: a text
// longer than `maxBytes` or nested deeper than `maxDepth` is refused before any deep value is
// built, so nothing that copies, prints or destroys the value later can run out of stack. The
// value is built in time linear in the text, also for objects with many members (the ordered
// type's own insertion looks every key up from the start).
#include <cstddef>
#include <string_view>

#include "platform/json/json.h"

namespace platform {

struct JsonLimits {
    std::size_t maxBytes = 1024 * 1024;
    int maxDepth = 64;  // an object or list at the top is depth 1
};

Result<Json> decodeBoundedJson(std::string_view text, const JsonLimits& limits = {});

}  // namespace platform
