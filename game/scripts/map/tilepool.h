#pragma once
// Drawn tiles and the recycling of their pictures. A tile record is one tile in one map cell;
// its picture exists only while culling shows the cell, and a hidden picture waits in the pool
// for the next tile of the same id and tint in the same layout (the last released is reused
// first): a picture stays in the layout it was made in, so one made in a hidden layer never
// stands in for a tile of a shown one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scripts/components/image_layout.h"
#include "scripts/map/tile_flags.h"
#include "scripts/map/tileset.h"
#include "scripts/utils/color.h"

namespace map {

struct TileRecord {
    // Given by the layer.
    std::uint32_t gid = 0;  // with flags until makeTile takes them off
    std::optional<utils::ColorList> color;
    std::shared_ptr<components::ImageLayout> layout;
    double width = 0, height = 0;  // the map's tile size
    double x = 0, y = 0;           // the cell's centre
    std::shared_ptr<const TileInfo> tileInfo;
    // Completed by makeTile.
    bool flipH = false, flipV = false, flipD = false;
    CornerOrder terrainOrder{1, 2, 3, 4};
    std::string tilePoolKey;
    TileOrientation orientation;
    // While shown.
    components::ComponentPtr image;
    // Covered by a later solid tile: never shown.
    bool remove = false;
};

class TilePool {
public:
    // Takes the flags off the gid, then fills the corner order, the tint on the 0..1 scale, the
    // pool key ("7", or "7.1.0.0" tinted red) and the orientation.
    static void makeTile(TileRecord& record);
    // The record's picture, reused from the pool or made, in its layout at its centre.
    components::ComponentPtr getImage(TileRecord& record);
    // Shows the tile unless it is covered or already shown.
    void place(TileRecord& record);
    // Hides a shown tile and keeps its picture for reuse.
    void release(TileRecord& record);
    // Forgets the pooled pictures; they stay with their layouts.
    void destroy() { unusedTileImages_.clear(); }

    std::size_t pooledImages() const;

private:
    using PoolSlot = std::pair<const components::ImageLayout*, std::string>;
    static PoolSlot poolSlot(const TileRecord& record) { return {record.layout.get(), record.tilePoolKey}; }

    std::map<PoolSlot, std::vector<components::ComponentPtr>> unusedTileImages_;
};

}  // namespace map
