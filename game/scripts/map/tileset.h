#pragma once
// One tileset of a map: its gid range, the image sheet made on the first tile asked for, and the
// tile info of each of its tiles (properties and per-corner terrain).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/display/image_sheet.h"
#include "scripts/map/map_data.h"
#include "scripts/utils/value_text.h"

namespace map {

// The scale at which the tileset pictures of each graphics level are stored.
inline constexpr std::array<double, 4> GRAPHICS_LEVEL_MULTIPLIERS = {0.25, 0.25, 0.5, 1};

using TerrainValues = std::map<std::string, std::string>;  // lower-cased group name to text

struct TileInfo {
    std::string tilesetname;  // the tileset's picture path
    platform::ImageSheetPtr imageSheet;
    int frameIndex = 1;  // from 1
    double width = 0, height = 0;
    utils::Value properties = utils::Value::object();  // nested, typed keys converted
    std::array<std::optional<std::string>, 4> terrainNames;
    std::array<TerrainValues, 4> terrainProperties;  // corners top-left, top-right, bottom-left, bottom-right
    std::uint32_t gid = 0;
};

class Tileset {
public:
    explicit Tileset(TilesetData data);

    const TilesetData& data() const { return data_; }
    std::uint32_t firstgid() const { return data_.firstgid; }
    std::uint32_t lastgid() const { return lastgid_; }
    int numFrames() const { return numFrames_; }
    // firstgid <= id <= lastgid, for an id without flags.
    bool contains(std::uint32_t id) const { return id >= data_.firstgid && id <= lastgid_; }
    // A new tile info of an id this tileset contains; the first call makes the image sheet
    // (std::runtime_error naming the picture when it cannot be read).
    TileInfo getTile(std::uint32_t id);
    const platform::ImageSheetPtr& imageSheet();

private:
    TilesetData data_;
    int columns_ = 0, rows_ = 0, numFrames_ = 0;
    std::uint32_t lastgid_ = 0;
    platform::ImageSheetPtr imageSheet_;
};

// A tree's nested table of the properties, typed keys converted.
utils::Value propertiesTable(const Properties& properties);

}  // namespace map
