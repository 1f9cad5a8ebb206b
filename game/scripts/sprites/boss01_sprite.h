#pragma once
// The Farmer's look, every picture drawn at 1.75 times its size: standing or walking facing one of
// eight directions, gobbling bacon, hurt, and his fall played once. The pictures hang in his
// "base" turning part; the sprite itself never turns.
#include "scripts/engine/sprite.h"

namespace sprites {

class Boss01Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/boss01/";
    static constexpr double SCALE = 1.75;
    static constexpr int DIRECTIONS = 8;
    static constexpr const char* IDLE_STATE = "0";
    static constexpr const char* MOVING_STATE = "1";
    static constexpr const char* EATING_STATE = "2";
    static constexpr const char* HURT_STATE = "3";
    static constexpr const char* DEAD_STATE = "4";

    explicit Boss01Sprite(engine::SpriteParams params);

    // Dead over hurt over eating over walking over standing; walking and standing face the last
    // direction of motion.
    void frame4realz(int frameNbr) override;

private:
    static engine::SpriteParams look(engine::SpriteParams params);
};

}  // namespace sprites
