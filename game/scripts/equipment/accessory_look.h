#pragma once
// The pictures of one accessory look: a sheet of 16 directions for each of the states "idle",
// "moving" and "charging", and a still picture for "preview", all in SPRITE_FOLDER. A look that
// walks has sheets of its own for idle and moving (four frames a direction while moving); any
// other look stands still while the hero walks and shares one sheet for both states.
#include <memory>
#include <string_view>

#include "scripts/engine/sprite_info.h"

namespace equipment {

inline constexpr std::string_view SPRITE_FOLDER = "images/sprites/mobs/player01/";
inline constexpr double FRAME_WIDTH = 128;
inline constexpr int DIRECTIONS = 16;
inline constexpr int WALKING_FRAMES = 4;

struct LookGeometry {
    std::string_view look;
    bool walks = false;
    double frameHeight = 0;
    double offsetY = 0;  // of every game layer; they are all centred horizontally
    double previewWidth = 0;
    double previewHeight = 0;
    double previewOffsetX = 0;
    double previewOffsetY = 0;
};

// The layers of the look by state; the catalogue builds them once per look and shares them.
std::shared_ptr<const engine::SpriteInfoByState> makeLookSpriteInfo(const LookGeometry& geometry);

}  // namespace equipment
