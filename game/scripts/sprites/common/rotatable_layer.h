#pragma once
// One drawing layer of a character that faces one of several directions: its direction sheet
// (one sequence per direction, named by the angle) as an animation component, tinted when a
// colour is given. Sheets are shared by path (SpriteUtil).
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/animation.h"
#include "scripts/utils/color.h"
#include "scripts/utils/sprite.h"

namespace sprites {

// A grid sheet of `frameSize` square frames, the first direction facing 90 (south), each
// direction's sequence lasting 1000 ms.
struct DirectionSheet {
    std::string image;
    double sheetWidth = 0, sheetHeight = 0;
    int framesPerDirection = 1;
    double frameSize = 128;
};

std::shared_ptr<components::Animation> rotatableLayer(const DirectionSheet& sheet, const std::optional<utils::ColorList>& tint = std::nullopt);
// Any sheet the rotatable sprite maker reads.
std::shared_ptr<components::Animation> rotatableLayer(utils::SpriteUtil::RotatableSpriteParams params);

}  // namespace sprites
