/*
 * Translates a direction sheet into the rotatable sprite maker's parameters and wraps the display
 * object it makes in an animation component.
 */
#include "scripts/sprites/common/rotatable_layer.h"

namespace sprites {

std::shared_ptr<components::Animation> rotatableLayer(const DirectionSheet& sheet, const std::optional<utils::ColorList>& tint) {
    utils::SpriteUtil::RotatableSpriteParams params;
    params.image = sheet.image;
    params.width = params.height = sheet.frameSize;
    params.sheetWidth = sheet.sheetWidth;
    params.sheetHeight = sheet.sheetHeight;
    params.framesPerDirection = sheet.framesPerDirection;
    // Must agree with the starting angle that callers pass when they choose a sequence by angle,
    // or the layer would face the wrong way.
    params.startingAngle = 90;
    if (tint) params.fillColor = utils::displayColor(tint);
    return rotatableLayer(std::move(params));
}

std::shared_ptr<components::Animation> rotatableLayer(utils::SpriteUtil::RotatableSpriteParams params) {
    return components::Animation::adopt(utils::SpriteUtil::makeRotatableSprite(params), components::ComponentParams{});
}

}  // namespace sprites
