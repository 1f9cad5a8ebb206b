#pragma once
// The push switch's look: its round base, glowing while the switch is triggered; the lever's
// handle, turning with the lever's body and drawn over the base; and an empty slot at the target
// angle that shows where the lever must go.
#include "scripts/engine/sprite.h"

namespace sprites {

class PushSwitchSprite : public engine::Sprite {
public:
    static constexpr double LEVER_IMAGE_DISTANCE = 41;  // from the pivot to the handle's centre
    static constexpr const char* FOLDER = "images/sprites/objects/push_switch/";

    explicit PushSwitchSprite(engine::SpriteParams params);
    void frame4realz(int frameNbr) override;

private:
    static engine::SpriteParams with(engine::SpriteParams params);
};

}  // namespace sprites
