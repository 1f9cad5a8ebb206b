#pragma once
// The sprite of the fire pit: one picture, shown as a playing one-frame animation "burn".
#include "scripts/engine/sprite.h"

namespace sprites {

class HurtfulObject01Sprite : public engine::Sprite {
public:
    static constexpr const char* IMAGE = "images/sprites/objects/hurtful_object_01/hurtful_object_01.png";
    static constexpr double WIDTH = 256, HEIGHT = 192;
    static constexpr double BURN_MS = 1500;

    explicit HurtfulObject01Sprite(engine::SpriteParams params);
};

}  // namespace sprites
