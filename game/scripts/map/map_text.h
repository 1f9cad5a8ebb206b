#pragma once
// Text helpers the map's modules share: names compared in any case, and raw property lookups
// that find a key whether or not the editor gave it a type suffix.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "scripts/map/map_data.h"

namespace map {

inline std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The key without its "[c]" type suffix.
inline std::string_view untypedKey(std::string_view key) {
    if (key.size() >= 3 && key.back() == ']' && key[key.size() - 3] == '[') key.remove_suffix(3);
    return key;
}

// The text of the first property whose key, without a type suffix, is `name`.
inline std::optional<std::string> rawProperty(const Properties& properties, std::string_view name) {
    for (const auto& [key, value] : properties)
        if (untypedKey(key) == name) return value;
    return std::nullopt;
}

}  // namespace map
