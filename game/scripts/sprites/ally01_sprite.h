#pragma once
// The piglet's look: standing, walking or hurt, facing one of eight directions, and fallen once
// it is dead. The pictures hang in its "base" turning part.
#include "scripts/engine/sprite.h"

namespace sprites {

class Ally01Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/ally01/";
    static constexpr int DIRECTIONS = 8;
    static constexpr const char* IDLE_STATE = "0";
    static constexpr const char* MOVING_STATE = "1";
    static constexpr const char* DAMAGE_STATE = "2";
    static constexpr const char* DEAD_STATE = "3";

    explicit Ally01Sprite(engine::SpriteParams params);

    // Dead over hurt over walking over standing; the living ones face the last direction of
    // motion, and a sheet already facing it runs on undisturbed.
    void frame4realz(int frameNbr) override;

private:
    static engine::SpriteParams look(engine::SpriteParams params);
};

}  // namespace sprites
