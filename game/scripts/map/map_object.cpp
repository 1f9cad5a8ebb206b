/*
 * Turns the objects of the loaded map's object layers into MapObject records. For each object it
 * gathers text properties from the object and its layer, adds those of the tile it shows, and ends
 * with the map-level properties of its entity kind. Precedence rests on the order of the steps,
 * because fillMissing only adds absent keys: whatever is in a table first stays. The object and
 * layer properties are merged inside the loaded data itself, not in a copy.
 */
#include "scripts/map/map_object.h"

#include "scripts/map/map.h"
#include "scripts/map/map_text.h"
#include "scripts/utils/tree.h"

namespace map {

// Shallow: a key present in both keeps the whole value of `into`, even where both values are
// tables. A `from` that is no table adds nothing.
void fillMissing(utils::Value& into, const utils::Value& from) {
    if (!from.is_object()) return;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (!into.contains(it.key())) into[it.key()] = it.value();
}

namespace {

// Compares the full key with its type suffix, so "speed" and "speed[n]" count as two different
// keys here, unlike in rawProperty.
bool hasKey(const Properties& properties, const std::string& key) {
    for (const auto& [k, v] : properties)
        if (k == key) return true;
    return false;
}

}  // namespace

std::vector<MapObject> Map::getObjects() {
    std::vector<MapObject> objects;
    if (!data) return objects;
    const double scale = dimensions.scale;
    for (LayerData& layer : data->layers) {
        if (!layer.objects) continue;
        const Properties none;
        const Properties& layerProperties = layer.properties ? *layer.properties : none;
        const std::string group = rawProperty(layerProperties, "group").value_or("default");
        for (std::size_t index = 0; index < layer.objects->size(); ++index) {
            ObjectData& object = (*layer.objects)[index];
            MapObject out;
            std::shared_ptr<const TileInfo> tile = object.gid ? getTile(*object.gid) : nullptr;
            if (object.gid && !tile)
                throw MapFormatError(source->path() + ": the object " + std::to_string(index) + " (" + object.name + ") of layer \"" +
                                     layer.name + "\" shows the tile id " + std::to_string(decodeGid(*object.gid).id) +
                                     ", which no tileset holds");
            // The tile's name is only the default; an entityName on the object itself replaces it
            // just below.
            if (tile)
                if (auto name = tile->properties.find("entityName"); name != tile->properties.end() && name->is_string())
                    out.entityName = name->get<std::string>();
            if (auto name = rawProperty(object.properties, "entityName")) out.entityName = *name;
            out.mapName = object.name;
            if (!object.type.empty()) out.type = object.type;
            out.gid = object.gid;
            // Polyline points are relative to the object: with x 10, a point at 5 and scale 2, the
            // result is 30.
            if (object.polyline) {
                out.points.emplace();
                for (const MapPoint& p : *object.polyline) out.points->push_back({(object.x + p.x) * scale, (object.y + p.y) * scale});
            }
            // The value passes through a tree of one key so that it can be read back by its plain
            // name whatever suffix it had. The erase invalidates the iterator, so the loop must
            // end right there.
            for (auto it = object.properties.begin(); it != object.properties.end(); ++it) {
                if (untypedKey(it->first) != "entityGroup") continue;
                utils::Tree one;
                one.put(it->first, utils::Value(it->second));
                if (const utils::Value* value = one.get("entityGroup")) out.entityGroup = *value;
                object.properties.erase(it);
                break;
            }
            for (const auto& [key, value] : layerProperties)
                if (!hasKey(object.properties, key)) object.properties.emplace_back(key, value);

            utils::Tree tree;
            for (const auto& [key, value] : object.properties) tree.put(key, utils::Value(value));
            utils::Value params = utils::Value::object();
            params["layerName"] = rawProperty(object.properties, "layerName").value_or(group);
            params["mapProperties"] = tree.asTable();
            params["x"] = object.x * scale;
            params["y"] = object.y * scale;
            // Comes after x, y, layerName and mapProperties are set, so the subtree cannot replace
            // these.
            if (const utils::Value* own = tree.get("property")) fillMissing(params, *own);
            // Tiled places a tile object by its bottom left corner; this moves the position to the
            // tile's centre. With tiles of 64 by 64, (128, 256) becomes (160, 224). In
            // mapProperties the tile's own values win over the object's.
            if (tile) {
                params["x"] = params["x"].get<double>() + dimensions.tileWidth / 2;
                params["y"] = params["y"].get<double>() - dimensions.tileHeight / 2;
                utils::Value mapProperties = tile->properties;
                fillMissing(mapProperties, tree.asTable());
                params["mapProperties"] = std::move(mapProperties);
            }
            if (object.width) {
                params["mapProperties"]["width"] = *object.width * scale;
                params["mapProperties"]["height"] = object.height.value_or(0) * scale;
            }
            // The kind's table is the base and the object only fills its gaps. A mapProperties in
            // the kind therefore replaces the object's whole table, width and height included. The
            // gid is set afterwards and wins even over the kind.
            if (out.entityName)
                if (const utils::Value* kind = properties.get(*out.entityName); kind && kind->is_object()) {
                    utils::Value merged = *kind;
                    fillMissing(merged, params);
                    params = std::move(merged);
                }
            if (object.gid) params["gid"] = *object.gid;
            out.tileProperties = object.tileProperties;
            out.entityParams = std::move(params);
            objects.push_back(std::move(out));
        }
    }
    return objects;
}

}  // namespace map
