#pragma once
// Reads a decoded Tiled JSON document into MapData. Both forms the editor has saved are read:
// the older one (properties as objects of text, `tileproperties`, `tiles` keyed by local id with
// `terrain` corners, `terrains`) and today's (properties as lists of {name, type, value}, `tiles`
// as a list of records with `id`, Wang sets of corner colours, `class` beside `type`), so a map
// saved again in the editor reads the same. Group layers are flattened in drawing order and
// external JSON tilesets are read through the given loader. Anything else the map cannot show
// (zstd layer data, infinite maps, XML tilesets, image collections, templates) and any
// mistake in the document stops the read with a MapFormatError naming the file and the problem.
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/json/json.h"
#include "scripts/map/map_data.h"

namespace map {

class MapFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an external tileset given by its `source` path (relative to the map's folder); returns
// the decoded document and the label its errors are reported under. Throws MapFormatError.
struct ExternalTileset {
    platform::Json document;
    std::string label;
    std::string folder;  // the tileset file's folder under the resource root
};
using TilesetLoader = std::function<ExternalTileset(const std::string& source)>;

// `label` names the file in every message ("r/worlds/1/level.json: layers[2].data is ...").
MapData readTiledMap(const platform::Json& document, const std::string& label, const TilesetLoader& loadTileset);

}  // namespace map
