/*
 * Works out how a tileset picture divides into frames and describes single tiles by their global
 * id. The constructor derives the grid and the last id from the picture's size, and imageSheet
 * builds the sheet from that grid on first use and keeps it. getTile calls imageSheet, so the
 * first tile asked for pays for the sheet, and a picture without a whole tile fails there, not in
 * the constructor.
 */
#include "scripts/map/tileset.h"

#include <cmath>
#include <stdexcept>

#include "scripts/utils/graphics.h"
#include "scripts/map/map_text.h"
#include "scripts/utils/tree.h"

namespace map {

namespace {

// How many frames fit along one side: the margin on both edges, the spacing between frames.
int framesAlong(double size, double frame, double margin, double spacing) {
    // n frames have only n - 1 gaps, hence the one spacing added to the size: 70 pixels, frame 32,
    // margin 2 and spacing 2 give 68 / 34 = 2. The 1e-9 keeps a quotient rounded just below a
    // whole number from losing a frame.
    return std::max(0, static_cast<int>(std::floor((size - 2 * margin + spacing) / (frame + spacing) + 1e-9)));
}

}  // namespace

utils::Value propertiesTable(const Properties& properties) {
    utils::Tree tree;
    for (const auto& [key, value] : properties) tree.put(key, utils::Value(value));
    return tree.asTable();
}

Tileset::Tileset(TilesetData data) : data_(std::move(data)) {
    columns_ = framesAlong(data_.imagewidth, data_.tilewidth, data_.margin, data_.spacing);
    rows_ = framesAlong(data_.imageheight, data_.tileheight, data_.margin, data_.spacing);
    numFrames_ = columns_ * rows_;
    // The last id is inclusive: firstgid 5 with 12 frames ends at 16.
    lastgid_ = data_.firstgid + static_cast<std::uint32_t>(numFrames_) - 1;
}

// Frames sit at margin + k (frame + spacing). A picture stored for a lower graphics level is
// scaled by its multiplier except for its margin and spacing, which keep their pixels.
const platform::ImageSheetPtr& Tileset::imageSheet() {
    if (imageSheet_) return imageSheet_;
    namespace GraphicsUtil = utils::GraphicsUtil;
    const auto level = static_cast<std::size_t>(GraphicsUtil::getImageScale(data_.image));
    const double m = level < GRAPHICS_LEVEL_MULTIPLIERS.size() ? GRAPHICS_LEVEL_MULTIPLIERS[level] : 1.0;
    const double fw = data_.tilewidth * m, fh = data_.tileheight * m;
    GraphicsUtil::SheetOptions options;
    options.frames.reserve(static_cast<std::size_t>(numFrames_));
    for (int i = 0; i < numFrames_; ++i) {
        const int col = i % columns_, row = i / columns_;
        // With multiplier 0.5, tile 32, margin 1 and spacing 2, column 1 starts at 1 + (16 + 2) =
        // 19.
        options.frames.push_back({data_.margin + col * (fw + data_.spacing), data_.margin + row * (fh + data_.spacing), fw, fh});
    }
    const double gapsX = 2 * data_.margin + data_.spacing * std::max(0, columns_ - 1);
    const double gapsY = 2 * data_.margin + data_.spacing * std::max(0, rows_ - 1);
    // Only the pixels outside the gaps scale: in that example a 68 wide picture of two columns has
    // gaps of 4, so 64 * 0.5 + 4 = 36.
    options.sheetContentWidth = (data_.imagewidth - gapsX) * m + gapsX;
    options.sheetContentHeight = (data_.imageheight - gapsY) * m + gapsY;
    if (numFrames_ == 0) throw std::runtime_error("the tileset picture " + data_.image + " holds no whole tile");
    imageSheet_ = GraphicsUtil::newImageSheet(data_.image, options);
    return imageSheet_;
}

TileInfo Tileset::getTile(std::uint32_t id) {
    // The id must already be free of flip flags and not below firstgid. Local ids count from 0 but
    // frames from 1: id 10 with firstgid 5 is local 5, frame 6.
    const int local = static_cast<int>(id - data_.firstgid);
    TileInfo info;
    info.tilesetname = data_.image;
    info.imageSheet = imageSheet();
    info.frameIndex = local + 1;
    info.width = data_.tilewidth;
    info.height = data_.tileheight;
    if (auto props = data_.tileproperties.find(local); props != data_.tileproperties.end())
        info.properties = propertiesTable(props->second);
    if (auto corners = data_.tileTerrains.find(local); corners != data_.tileTerrains.end()) {
        for (std::size_t c = 0; c < 4; ++c) {
            const int index = corners->second[c];
            // A corner with a negative or unknown index keeps its empty name and properties.
            if (index < 0 || index >= static_cast<int>(data_.terrains.size())) continue;
            const TerrainData& terrain = data_.terrains[static_cast<std::size_t>(index)];
            info.terrainNames[c] = terrain.name;
            for (const auto& [key, value] : terrain.properties) info.terrainProperties[c][lowerCase(std::string(untypedKey(key)))] = value;
        }
    }
    return info;
}

}  // namespace map
