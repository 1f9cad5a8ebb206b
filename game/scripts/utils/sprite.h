#pragma once
// Rotatable sprites: a character facing one of N directions, from a grid sheet that holds the
// directions one after another (framesPerDirection frames each, turning 360 / N degrees from one
// to the next). Sequences are named by their direction in degrees ("90", "112.5", ...). Sheets are
// cached by image path: the first sprite of a path decides its frame layout until they are
// released at the end of a level.
#include <memory>
#include <optional>
#include <string>

#include "platform/display/paint.h"
#include "platform/display/sprite.h"

namespace utils::SpriteUtil {

inline constexpr double DEFAULT_DIRECTION_TIME = 1000;

// Sizes in pixels of the full-size sheet; angles in degrees, 0 east and 90 south.
struct RotatableSpriteParams {
    std::optional<std::string> image;
    std::optional<double> width, height;
    std::optional<double> sheetWidth, sheetHeight;
    std::optional<double> startingAngle;
    std::optional<double> framesPerDirection;
    std::optional<double> directionTime;  // written in when absent
    std::optional<platform::Color> fillColor;
};

// std::invalid_argument naming a missing parameter ("Rotatable sprites must have an image param.").
// Only the whole directions of a sheet get sequences.
std::shared_ptr<platform::Sprite> makeRotatableSprite(RotatableSpriteParams& params);

// The sequence showing `angle` among `directions` directions: the angle brought into [0, 360),
// rounded half away from zero to a whole step, modulo 360.
std::string chooseRotatableSpriteSequence(double angle, double startingAngle, int directions);

// Forgets every cached sheet.
void releaseImageSheets();

}  // namespace utils::SpriteUtil
