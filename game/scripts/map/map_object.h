#pragma once
// One object of the map's object layers (or generated for a destructable tile), as the World
// turns it into an entity: its type, names, group, tile id, points and constructor parameters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/map/map_data.h"
#include "scripts/utils/value_text.h"

namespace map {

struct MapObject {
    std::string type = "entity";
    std::string mapName;
    std::optional<std::string> entityName;
    std::optional<utils::Value> entityGroup;
    std::optional<std::uint32_t> gid;  // flip flags included
    std::optional<std::vector<MapPoint>> points;  // map coordinates
    // x, y, layerName, mapProperties, the keys of the object's `property` subtree and gid; the
    // map-level properties of the entity's kind win over everything.
    utils::Value entityParams = utils::Value::object();
    std::shared_ptr<DestructableTileProperties> tileProperties;
};

// Sets only the keys of `from` that `into` lacks.
void fillMissing(utils::Value& into, const utils::Value& from);

}  // namespace map
