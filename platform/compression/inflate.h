#pragma once
// Unpacks zlib and gzip streams (the compressions of Tiled layer data). A broken stream is an
// error value, never an escaping exception.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

// The whole unpacked stream; `limit` bounds its size so a hostile stream cannot exhaust memory.
Result<std::string> inflate(std::string_view packed, std::size_t limit = std::size_t{256} << 20);

}  // namespace platform
