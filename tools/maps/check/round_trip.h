#pragma once
// The Tiled round trip: the Tiled editor (run headless) opens a map and exports it again, and
// the game's reader must read the export to the same model as the original.
#include <filesystem>
#include <optional>
#include <string>

namespace mapcheck {

// Whether the `tiled` program can be run.
bool tiledInstalled();

// Exports the map at `path` under `resources` through Tiled and reads both files with the
// game's reader; nothing when they agree, else what differs (or why the export failed).
std::optional<std::string> roundTrip(const std::filesystem::path& resources, const std::string& path);

}  // namespace mapcheck
