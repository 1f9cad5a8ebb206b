#pragma once
// The content of a Tiled map file as the map uses it, whichever form the editor saved: property
// values are text (typed keys carry their "[n]", "[j]" or "[b]" suffix), tile properties and
// terrain corners are keyed by local tile index, terrains are listed per tileset.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace map {

struct DestructableTileProperties;

// Properties in file order: key, then text value.
using Properties = std::vector<std::pair<std::string, std::string>>;

struct MapPoint {
    double x = 0.0, y = 0.0;
    bool operator==(const MapPoint&) const = default;
};

struct ObjectData {
    std::string name;
    std::string type;
    double x = 0.0, y = 0.0;
    std::optional<double> width, height;
    std::optional<std::uint32_t> gid;  // flip flags included
    std::optional<std::vector<MapPoint>> polyline;
    Properties properties;
    // Only on the objects the map generates for destructable tiles.
    std::shared_ptr<DestructableTileProperties> tileProperties;
    bool operator==(const ObjectData&) const = default;
};

struct LayerData {
    std::string name;
    int width = 0, height = 0;
    // Present on tile layers: one gid per cell, row by row, 0 empty.
    std::optional<std::vector<std::uint32_t>> data;
    // Present on object layers.
    std::optional<std::vector<ObjectData>> objects;
    // Present when the file's layer had a properties key at all.
    std::optional<Properties> properties;
    bool operator==(const LayerData&) const = default;
};

struct TerrainData {
    std::string name;
    Properties properties;
    bool operator==(const TerrainData&) const = default;
};

// Terrain indices of the corners top-left, top-right, bottom-left, bottom-right; -1 none.
using TerrainCorners = std::array<int, 4>;

struct TilesetData {
    std::uint32_t firstgid = 1;
    std::string name;
    std::string image;  // relative to the resource root once the map is read
    // The folder under the resource root that an external tileset's image path starts from;
    // unset for a tileset in the map file and once the path is rebased.
    std::optional<std::string> imageFolder;
    double imagewidth = 0, imageheight = 0;
    double tilewidth = 0, tileheight = 0;
    double margin = 0, spacing = 0;
    std::map<int, Properties> tileproperties;
    std::map<int, TerrainCorners> tileTerrains;
    std::vector<TerrainData> terrains;
    bool operator==(const TilesetData&) const = default;
};

struct MapData {
    std::string orientation = "orthogonal";
    int width = 0, height = 0;
    double tilewidth = 0, tileheight = 0;
    Properties properties;
    std::vector<LayerData> layers;
    std::vector<TilesetData> tilesets;
    bool operator==(const MapData&) const = default;
};

}  // namespace map
