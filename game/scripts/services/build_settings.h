#pragma once
// Keys and ids of the build (the analytics key, advertisement ids, store ids, the error-report
// server) live in "r/build_settings.json" in the resource folder, never in the source. A missing
// file or key reads as the empty text.
#include <string>
#include <string_view>

namespace services::BuildSettings {

inline constexpr std::string_view FILE = "r/build_settings.json";
inline constexpr std::string_view ANALYTICS_KEY = "analyticsKey";

std::string get(std::string_view key);

}  // namespace services::BuildSettings
