#pragma once
// One tile layer of the map file: its properties, its layer set and subset, a tile record per
// drawn tile (registered per cell for culling, a solid tile hiding what its record drew there
// before), a generated map object per destructable tile, and the terrain of every tile's four
// corners written into its record's collision maps.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/image_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/map/layer_set.h"
#include "scripts/map/map_data.h"
#include "scripts/map/tilepool.h"

namespace map {

class Map;
class MapSprite;

// What a destructable tile entity hands back to the map when it is destroyed.
struct DestructableTileProperties {
    int row = 0, column = 0;  // in tiles
    std::array<TerrainValues, 4> terrainProperties;
    CornerOrder terrainOrder{1, 2, 3, 4};
    components::ComponentPtr tileImage;
    LayerRecord* record = nullptr;  // whose destructable collision maps hold its terrain
    LayerSet* layerSet = nullptr;   // whose pathfinding maps count it
    bool destroyed = false;
};

struct LayerDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Rectangle> background;
    // Tileset picture to the image layout holding this layer's tiles of it.
    std::unordered_map<std::string, std::shared_ptr<components::ImageLayout>> imageLayouts;
};

class Layer {
public:
    // Builds the layer into the map: properties, set and subset, then tiles and terrain.
    Layer(Map& map, LayerData& data, LayerDisplay display);

    LayerData& data;
    LayerDisplay display;
    utils::Value properties = utils::Value::object();
    std::string layerSetName;
    LayerSet* layerSet = nullptr;
    std::optional<std::string> layerSubsetName;
    LayerSubset* layerSubset = nullptr;
    bool isEntityLayer = false;
    std::shared_ptr<const utils::Value> preCollisionFilters;
    std::optional<utils::ColorList> rgb;
    // The depth-sorted sprites standing in this layer, in the order they were added.
    std::vector<MapSprite*> sortableSprites;

    LayerRecord& record() { return layerSubset ? static_cast<LayerRecord&>(*layerSubset) : *layerSet; }

private:
    void readProperties();
    void joinSet(Map& map);
    void buildTiles(Map& map);
    void writeTerrain(Map& map, CollisionMaps& maps, int row, int column, const TileRecord& tile);

    std::deque<TileRecord> tiles_;
};

// Whether a property counts as set: present with any value but the boolean false.
bool propertyIsSet(const utils::Value& properties, const char* key);

}  // namespace map
