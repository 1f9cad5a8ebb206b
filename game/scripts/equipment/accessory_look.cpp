/*
 * Builds the picture layers of one accessory look from its geometry: makeLookSpriteInfo asks sheet
 * for the sprite sheet parameters and layer to wrap them with an offset, then files the results
 * under state names.
 */
#include "scripts/equipment/accessory_look.h"

#include <string>

namespace equipment {

namespace {

// The sheet holds one row for each direction and one column for each frame. A 32 high walking look
// with 4 frames gives 128 * 4 = 512 wide and 32 * 16 = 512 high.
std::shared_ptr<const engine::RotatableSpriteParams> sheet(const LookGeometry& geometry, std::string_view file, int frames) {
    return std::make_shared<const engine::RotatableSpriteParams>(engine::RotatableSpriteParams{
        .image = std::string(SPRITE_FOLDER) + std::string(file) + ".png",
        .width = FRAME_WIDTH,
        .height = geometry.frameHeight,
        .sheetWidth = FRAME_WIDTH * frames,
        .sheetHeight = geometry.frameHeight * DIRECTIONS,
        .framesPerDirection = frames,
        .startingAngle = 90,
    });
}

engine::SpriteInfoPtr layer(const LookGeometry& geometry, std::shared_ptr<const engine::RotatableSpriteParams> params) {
    return std::make_shared<const engine::SpriteInfo>(
        engine::SpriteInfo{.rotatableSpriteParams = std::move(params), .offsetX = 0, .offsetY = geometry.offsetY});
}

}  // namespace

std::shared_ptr<const engine::SpriteInfoByState> makeLookSpriteInfo(const LookGeometry& geometry) {
    // A std::string copy, because a string_view cannot be joined to the prefixes with +.
    const std::string look(geometry.look);
    auto layers = std::make_shared<engine::SpriteInfoByState>();
    if (geometry.walks) {
        (*layers)["idle"] = layer(geometry, sheet(geometry, "idle_" + look, 1));
        (*layers)["moving"] = layer(geometry, sheet(geometry, "moving_" + look, WALKING_FRAMES));
    } else {
        // One object under both states, read from the file named after the look with no prefix,
        // such as top_hat.png.
        const auto standing = layer(geometry, sheet(geometry, look, 1));
        (*layers)["idle"] = standing;
        (*layers)["moving"] = standing;
    }
    (*layers)["charging"] = layer(geometry, sheet(geometry, "charging_" + look, 1));
    (*layers)["preview"] = std::make_shared<const engine::SpriteInfo>(engine::SpriteInfo{
        .imageParams = std::make_shared<const engine::ImageParams>(engine::ImageParams{
            .file = std::string(SPRITE_FOLDER) + "preview_" + look + ".png",
            .width = geometry.previewWidth,
            .height = geometry.previewHeight,
        }),
        .offsetX = geometry.previewOffsetX,
        .offsetY = geometry.previewOffsetY,
    });
    // The map becomes read-only for callers here, so records can share it.
    return layers;
}

}  // namespace equipment
