/*
 * Turns one tile layer of the map data into display tiles, collision terrain and generated
 * objects. The constructor runs three steps in a fixed order: properties are converted first, the
 * layer then finds or creates its set and subset, and only then are tiles built, because they read
 * the colour, the filters and the record chosen before. Several layers can share a record, so what
 * one layer leaves there, such as the last image layout or the tiles drawn in a cell, affects the
 * layers built after it. The map's grid keeps pointers to the tile records that the layer owns.
 */
#include "scripts/map/layer.h"

#include "scripts/map/map.h"
#include "scripts/map/map_text.h"

namespace map {

// Null counts as unset as well, while 0, an empty string and the text "false" all count as set.
bool propertyIsSet(const utils::Value& properties, const char* key) {
    auto found = properties.find(key);
    return found != properties.end() && !found->is_null() && !(found->is_boolean() && !found->get<bool>());
}

Layer::Layer(Map& map, LayerData& layerData, LayerDisplay layerDisplay) : data(layerData), display(std::move(layerDisplay)) {
    readProperties();
    joinSet(map);
    buildTiles(map);
}

void Layer::readProperties() {
    if (data.properties) properties = propertiesTable(*data.properties);
    if (auto rgbValue = properties.find("rgb"); rgbValue != properties.end() && rgbValue->is_array()) {
        utils::ColorList color;
        // Entries that are not numbers are skipped before the length is checked, so only three or
        // four numeric channels make a colour; otherwise rgb stays empty.
        for (const auto& channel : *rgbValue)
            if (channel.is_number()) color.push_back(channel.get<double>());
        if (color.size() == 3 || color.size() == 4) rgb = color;
    }
    auto filters = properties.find("preCollision");
    // The pointer is never null: without a filter object it holds an empty one. The layer's
    // terrain cells share it instead of copying the filters.
    preCollisionFilters = std::make_shared<const utils::Value>(
        filters != properties.end() && filters->is_object() ? *filters : utils::Value::object());
}

// Works on the raw text properties, where only the exact text "true" means visible. The first
// layer to name a set or subset creates it and fixes its starting visibility; later layers join it
// as it stands.
void Layer::joinSet(Map& map) {
    const Properties none;
    const Properties& raw = data.properties ? *data.properties : none;
    const std::optional<std::string> visible = rawProperty(raw, "visible");
    layerSetName = lowerCase(rawProperty(raw, "set").value_or("default"));
    auto& set = map.layerSets[layerSetName];
    if (!set) {
        set = std::make_unique<LayerSet>();
        set->name = layerSetName;
        set->visible = !visible || *visible == "true";
    }
    layerSet = set.get();
    isEntityLayer = propertyIsSet(properties, "isEntityLayer") || lowerCase(data.name) == layerSetName;
    if (auto subset = rawProperty(raw, "subset")) {
        layerSubsetName = lowerCase(*subset);
        if (!visible) throw std::runtime_error("Layers that are part of a sub group bust have a visible property");
        auto& sub = layerSet->subsets[*layerSubsetName];
        if (!sub) {
            sub = std::make_unique<LayerSubset>();
            sub->name = *layerSubsetName;
            sub->visible = *visible == "true";
        }
        layerSubset = sub.get();
    }
    // record() depends on layerSubset, so it may be asked only after the subset has been resolved
    // above.
    LayerRecord& own = record();
    own.displayLayouts.push_back(display.layout);
    if (!own.visible) display.layout->setVisible(false);
}

void Layer::buildTiles(Map& map) {
    const MapDimensions& dims = map.dimensions;
    if (!data.data) return;
    if (data.width > dims.columns || data.height > dims.rows)
        throw MapFormatError(map.source->path() + ": layer \"" + data.name + "\" is larger than the map");
    if (isEntityLayer) {
        // Forgetting the last image layouts of the set and its subsets keeps this layer, and those
        // built after it, from adding tiles to an image layout made before the entity layer.
        layerSet->lastTilesetName.reset();
        for (auto& [name, subset] : layerSet->subsets) subset->lastTilesetName.reset();
    }
    LayerRecord& own = record();
    // Carries over the image layout that an earlier layer of the record created last, so tiles of
    // the same tileset continue in it rather than in a new one.
    if (own.lastTilesetName) display.imageLayouts[*own.lastTilesetName] = own.lastTilesetImageLayout;

    const std::vector<std::uint32_t>& gids = *data.data;
    for (std::size_t i = 0; i < gids.size(); ++i) {
        if (gids[i] == 0) continue;
        // The index runs row by row over the layer's own width, which may be less than the map's:
        // with width 10, index 23 is row 2, column 3.
        const int row = static_cast<int>(i) / data.width, column = static_cast<int>(i) % data.width;
        auto info = map.getTile(gids[i]);
        if (!info)
            throw MapFormatError(map.source->path() + ": layer \"" + data.name + "\" holds at column " + std::to_string(column) +
                                 ", row " + std::to_string(row) + " the tile id " + std::to_string(decodeGid(gids[i]).id) +
                                 ", which no tileset holds");
        auto& imageLayout = display.imageLayouts[info->tilesetname];
        if (!imageLayout) {
            components::ImageLayoutParams params;
            params.sheet = info->imageSheet;
            params.parent = display.layout;
            params.left = 0;
            params.top = 0;
            imageLayout = components::ImageLayout::create(params);
            if (!isEntityLayer) {
                own.lastTilesetName = info->tilesetname;
                own.lastTilesetImageLayout = imageLayout;
            }
        }
        // tiles_ is a deque because appending leaves earlier records at their addresses;
        // drawnTiles and the map's cells hold pointers to them.
        TileRecord& tile = tiles_.emplace_back();
        tile.gid = gids[i];
        tile.color = rgb;
        tile.layout = imageLayout;
        tile.width = dims.tileWidth;
        tile.height = dims.tileHeight;
        // Positions are tile centres in map units: column 3 with 64-unit tiles gives 224.
        tile.x = (column + 0.5) * dims.tileWidth;
        tile.y = (row + 0.5) * dims.tileHeight;
        tile.tileInfo = info;
        TilePool::makeTile(tile);

        const utils::Value& props = info->properties;
        if (propertyIsSet(props, "noGraphics")) {
            writeTerrain(map, own.collisionMaps, row, column, tile);
        } else if (propertyIsSet(props, "destructable")) {
            // Terrain of destructable tiles goes to separate maps, so it can be told apart from
            // the permanent terrain when the tile is destroyed.
            writeTerrain(map, own.destructableCollisionMaps, row, column, tile);
            auto destructable = std::make_shared<DestructableTileProperties>();
            destructable->row = row;
            destructable->column = column;
            destructable->terrainProperties = info->terrainProperties;
            destructable->terrainOrder = tile.terrainOrder;
            destructable->tileImage = map.tilePool.getImage(tile);
            destructable->record = &own;
            destructable->layerSet = layerSet;
            const Tileset& tileset = *map.tilesetOf(tile.gid);
            ObjectData object;
            object.gid = tile.gid;
            if (auto raw = tileset.data().tileproperties.find(static_cast<int>(tile.gid - tileset.firstgid()));
                raw != tileset.data().tileproperties.end())
                object.properties = raw->second;
            object.tileProperties = destructable;
            object.x = column * tileset.data().tilewidth;
            // Object positions use the tileset's pixel size, not the map's tile size, and y is the
            // bottom edge: row 2 with 32-pixel tiles gives 96.
            object.y = (row + 1) * tileset.data().tileheight;
            if (!data.objects) data.objects.emplace();
            data.objects->push_back(std::move(object));
        } else {
            auto& drawn = own.drawnTiles[static_cast<std::int64_t>(row) * dims.columns + column];
            TileCell& cell = map.tilesByLocation.make(row, column);
            // A four-channel colour may be translucent, so a solid tile tinted with one leaves the
            // tiles beneath it in place.
            if (propertyIsSet(props, "solid") && (!rgb || rgb->size() < 4)) {
                for (TileRecord* covered : drawn) covered->remove = true;
                // Only tiles of this record were flagged, so other records' tiles stay in the
                // cell. Walking backwards keeps the indexes still to be visited valid while
                // erasing.
                for (auto it = cell.tiles.size(); it-- > 0;)
                    if (cell.tiles[it]->remove) cell.tiles.erase(cell.tiles.begin() + static_cast<std::ptrdiff_t>(it));
                drawn.clear();
            }
            drawn.push_back(&tile);
            cell.tiles.push_back(&tile);
            writeTerrain(map, own.collisionMaps, row, column, tile);
        }
    }
}

void Layer::writeTerrain(Map& map, CollisionMaps& maps, int row, int column, const TileRecord& tile) {
    const int rows = 2 * map.dimensions.rows + 2, columns = 2 * map.dimensions.columns + 2;
    for (int q = 0; q < 4; ++q) {
        // Each tile covers two by two terrain cells, visited left to right, then top to bottom:
        // row 2, column 3 fills (4,6), (4,7), (5,6) and (5,7).
        const int r = 2 * row + q / 2, c = 2 * column + q % 2;
        // terrainOrder numbers the corners from 1. With the order 2, 1, 4, 3 the top left cell
        // takes the value at index 1, as for a mirrored tile.
        const auto corner = static_cast<std::size_t>(tile.terrainOrder[static_cast<std::size_t>(q)] - 1);
        for (const auto& [group, value] : tile.tileInfo->terrainProperties[corner]) {
            auto [entry, added] = maps.try_emplace(group, rows, columns);
            (void)added;
            // A later tile of the same record and group replaces what an earlier one wrote in this
            // cell.
            entry->second.make(r, c) = TerrainCell{preCollisionFilters, value};
        }
    }
}

}  // namespace map
