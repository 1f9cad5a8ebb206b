#pragma once
// Reads a tile map file from the resource folder: decodes it, warns about what the map ignores
// (other orientations, wrapping, parallax, layer physics), reads external JSON tilesets, and
// rewrites every tileset picture path to one relative to the resource root. A picture path that
// leads outside the resource root, or names no picture, stops the read.
#include <string>

#include "scripts/map/map_data.h"
#include "scripts/map/tiled_reader.h"

namespace map {

class JsonMap {
public:
    // `filename` relative to `directory`, a folder under the resource root ("" the root itself).
    // Throws MapFormatError naming the file: unreadable, not JSON, or a mistake in the document.
    JsonMap(std::string filename, std::string directory);

    const std::string& filename() const { return filename_; }
    const std::string& directory() const { return directory_; }
    // The path under the resource root the map was read from.
    const std::string& path() const { return path_; }
    MapData& getData() { return mapData_; }
    const MapData& getData() const { return mapData_; }

private:
    std::string filename_, directory_, path_;
    MapData mapData_;
};

}  // namespace map
