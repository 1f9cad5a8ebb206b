/*
 * Builds sprites whose sequences each show one direction and are named by its angle, and picks the
 * sequence name for a given angle. Both sides go through directionName so that the names match as
 * text. Image sheets are kept by image in the running game's state until releaseImageSheets or a
 * reset.
 */
#include "scripts/utils/sprite.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "scripts/utils/graphics.h"
#include "scripts/utils/number.h"
#include "scripts/utils/running_game.h"

namespace utils::SpriteUtil {

namespace {

struct State {
    std::map<std::string, platform::ImageSheetPtr> sheets;
};

std::map<std::string, platform::ImageSheetPtr>& sheets() { return runningGame().state<State>().sheets; }

template <typename T>
const T& required(const std::optional<T>& value, const char* article, const char* name) {
    if (!value)
        throw std::invalid_argument(std::string("Rotatable sprites must have ") + article + " " + name + " param.");
    return *value;
}

// Folds the angle into one turn first: 405 and 45 both give "45", and -90 gives "270".
std::string directionName(double degrees) { return Number::text(Number::floorMod(degrees, 360)); }

}  // namespace

std::shared_ptr<platform::Sprite> makeRotatableSprite(RotatableSpriteParams& params) {
    const std::string& image = required(params.image, "an", "image");
    const double width = required(params.width, "a", "width");
    const double height = required(params.height, "a", "height");
    const double sheetWidth = required(params.sheetWidth, "a", "sheetWidth");
    const double sheetHeight = required(params.sheetHeight, "a", "sheetHeight");
    const double startingAngle = required(params.startingAngle, "a", "startingAngle");
    const double framesPerDirection = required(params.framesPerDirection, "a", "framesPerDirection");
    // Written into the caller's params, so the default shows there afterwards.
    if (!params.directionTime) params.directionTime = DEFAULT_DIRECTION_TIME;

    // Rows times columns: a 256 by 128 sheet of 64 by 64 frames holds 2 * 4 = 8, so one frame per
    // direction gives 8 directions, 45 degrees apart.
    const double frames = (sheetHeight / height) * (sheetWidth / width);
    const double directions = frames / framesPerDirection;
    // The image alone is the key, so the first call's frame and sheet sizes hold for later sprites
    // of that image.
    platform::ImageSheetPtr& sheet = sheets()[image];
    if (!sheet) {
        GraphicsUtil::SheetOptions options;
        options.frameWidth = width;
        options.frameHeight = height;
        options.numFrames = static_cast<int>(frames);
        options.sheetContentWidth = sheetWidth;
        options.sheetContentHeight = sheetHeight;
        sheet = GraphicsUtil::newImageSheet(image, options);
    }
    std::vector<platform::SpriteSequence> sequences;
    const int whole = static_cast<int>(std::floor(directions));
    const int perDirection = static_cast<int>(framesPerDirection);
    for (int i = 1; i <= whole; ++i) {
        platform::SpriteSequence sequence;
        sequence.name = directionName(startingAngle + (360 / directions) * (i - 1));
        // Frames count from 1: with 2 per direction, the second direction starts at 3.
        sequence.start = perDirection * (i - 1) + 1;
        sequence.count = perDirection;
        sequence.time = *params.directionTime;
        sequences.push_back(std::move(sequence));
    }
    auto sprite = std::make_shared<platform::Sprite>(sheet, std::move(sequences));
    if (params.fillColor) sprite->setFill(*params.fillColor);
    return sprite;
}

// Rounds to the nearest step, then goes back to degrees. With 8 directions, 100 is 2.22 steps and
// gives "90"; 350 rounds to 8 steps, or 360, which directionName folds to "0".
std::string chooseRotatableSpriteSequence(double angle, double /*startingAngle*/, int directions) {
    const double step = 360.0 / directions;
    const double within = Number::floorMod(angle, 360);
    return directionName(Number::round(within / step) * step);
}

void releaseImageSheets() { sheets().clear(); }

}  // namespace utils::SpriteUtil
