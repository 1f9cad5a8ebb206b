#pragma once
// The pressure plate's look: one frame of its kind's sheet (wood or metal) up, the other down.
// The map never depth-sorts it, so everything standing on it is drawn over it.
#include "scripts/engine/sprite.h"

namespace sprites {

class PressureSwitchSprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/objects/pressure_switch/";
    static constexpr const char* UP_STATE = "0";
    static constexpr const char* DOWN_STATE = "1";

    explicit PressureSwitchSprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;
};

}  // namespace sprites
