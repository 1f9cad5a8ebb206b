/*
 * Builds one frost animation and hands it to the shot base for drawing. A second pointer to the
 * same animation stays in frost_. The first redraw starts the sequence through that pointer, and
 * later ones go straight to the base.
 */
#include "scripts/sprites/pewpew05_sprite.h"

namespace sprites {

namespace {

std::shared_ptr<components::Animation> frost() {
    components::AnimationParams a;
    a.file = PewPew05Sprite::IMAGE;
    a.frameWidth = 50;
    a.frameHeight = 50;
    a.nbrOfFrames = 14;
    a.sheetWidth = 350;
    a.sheetHeight = 100;
    a.sequences = {{.name = std::string("fire"), .start = 1, .count = 4, .time = 500, .loopCount = 1}};
    auto animation = components::Animation::create(a);
    animation->setAngle(270);
    return animation;
}

}  // namespace

PewPew05Sprite::PewPew05Sprite(engine::SpriteParams params) : PewPew05Sprite(std::move(params), frost()) {}

// The base is initialised before frost_, so it copies the pointer first and the move afterwards
// empties only the parameter.
PewPew05Sprite::PewPew05Sprite(engine::SpriteParams params, std::shared_ptr<components::Animation> animation)
    : ShotSprite(std::move(params), {{animation, std::nullopt, std::nullopt}}), frost_(std::move(animation)) {}

void PewPew05Sprite::frame4realz(int frameNbr) {
    if (!started_) {
        started_ = true;
        frost_->setSequence("fire");
        frost_->play();
    }
    ShotSprite::frame4realz(frameNbr);
}

}  // namespace sprites
