#pragma once
// Epoch seconds written as UTC text with a strftime pattern.
#include <cstdint>
#include <ctime>
#include <string>

namespace platform {

inline std::string formatUtc(std::int64_t epochSeconds, const char* pattern) {
    const std::time_t time = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    const std::size_t n = std::strftime(text, sizeof text, pattern, &parts);
    return std::string(text, n);
}

}  // namespace platform
