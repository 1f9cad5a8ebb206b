/*
 * Makes the two-frame bacon animation and gives it to ShotSprite as the shot's one child.
 */
#include "scripts/sprites/pewpew01_sprite.h"

#include "scripts/components/animation.h"

namespace sprites {

engine::SpriteChild baconStrip(const char* file) {
    components::AnimationParams a;
    a.file = file;
    a.frameWidth = 36;
    a.frameHeight = 72;
    a.nbrOfFrames = 2;
    a.sheetWidth = 72;
    // Two frames of 36 fill the 72 width.
    a.sheetHeight = 72;
    a.sequences = {{.name = std::string("main"), .start = 1, .count = 2, .time = 200}};
    auto strip = components::Animation::create(a);
    // Started here, so callers receive it already running.
    strip->play();
    return {strip, std::nullopt, std::nullopt};
}

PewPew01Sprite::PewPew01Sprite(engine::SpriteParams params) : ShotSprite(std::move(params), {baconStrip(IMAGE)}) {}

}  // namespace sprites
