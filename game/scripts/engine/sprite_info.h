#pragma once
// One drawing layer of the hero in one state. Accessories give one per state; the equipment
// service adds the hero's own body layers in the same form. Layers and the sheet descriptions
// inside them are shared, immutable records: a tint or scale is only ever put on a copy.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "scripts/engine/rgb.h"

namespace engine {

// A grid sheet holding every direction, one after another (read by the rotatable sprite maker).
struct RotatableSpriteParams {
    std::string image;
    double width = 0;   // one frame
    double height = 0;  // one frame
    double sheetWidth = 0;
    double sheetHeight = 0;
    int framesPerDirection = 1;
    double startingAngle = 90;
    std::optional<double> directionTime;  // ms of one direction's sequence; 1000 when absent

    bool operator==(const RotatableSpriteParams&) const = default;
};

// A still picture: the hero's pose on the equip screen.
struct ImageParams {
    std::string file;
    double width = 0;
    double height = 0;

    bool operator==(const ImageParams&) const = default;
};

struct SpriteInfo {
    // States "idle", "moving" and "charging".
    std::shared_ptr<const RotatableSpriteParams> rotatableSpriteParams;
    // State "preview".
    std::shared_ptr<const ImageParams> imageParams;
    // Centre of the layer relative to the hero's centre, content units, y downwards.
    std::optional<double> offsetX;
    std::optional<double> offsetY;
    std::optional<Rgb> color;
    std::optional<double> scale;
};

using SpriteInfoPtr = std::shared_ptr<const SpriteInfo>;
// Keyed by the hero state name ("idle", "moving", "charging", "preview").
using SpriteInfoByState = std::map<std::string, SpriteInfoPtr, std::less<>>;

}  // namespace engine
