/*
 * Turns a single picture into a one-frame animation and adds it to the params before the base
 * sprite is built. The animation is already playing when handed over, so the sprite needs no
 * per-frame code here.
 */
#include "scripts/sprites/hurtful_object01_sprite.h"

#include "scripts/components/animation.h"
#include "scripts/engine/entity.h"

namespace sprites {

namespace {

engine::SpriteParams withFire(engine::SpriteParams params) {
    if (!params.name && params.entity) params.name = params.entity->name;
    params.autoRotate = false;
    components::AnimationParams p;
    p.file = HurtfulObject01Sprite::IMAGE;
    // Frame and sheet have the same size, 256 by 192, so the sheet holds exactly one frame.
    p.frameWidth = p.sheetWidth = HurtfulObject01Sprite::WIDTH;
    p.frameHeight = p.sheetHeight = HurtfulObject01Sprite::HEIGHT;
    p.nbrOfFrames = 1;
    components::AnimationSequence burn;
    burn.name = std::string("burn");
    burn.time = HurtfulObject01Sprite::BURN_MS;
    p.sequences = std::vector<components::AnimationSequence>{burn};
    auto fire = components::Animation::create(p);
    fire->setSequence(std::string("burn"));
    fire->play();
    params.children.push_back({fire, std::nullopt, std::nullopt});
    return params;
}

}  // namespace

HurtfulObject01Sprite::HurtfulObject01Sprite(engine::SpriteParams params) : Sprite(withFire(std::move(params))) {}

}  // namespace sprites
