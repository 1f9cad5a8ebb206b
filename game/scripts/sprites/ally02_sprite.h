#pragma once
// The razorback's look: standing, walking to the left or to the right, striking, and its death
// played once. The pictures are plain children of the sprite, which never turns.
//
// Its walking sheet faces only left (180) and right (0), while it walks in any direction: a walk
// with a leftward part shows the left, one with a rightward part the right, and a walk straight
// up or down keeps the side it last showed (the left at first, the sheet's first direction).
#include <string>

#include "scripts/engine/sprite.h"

namespace sprites {

class Ally02Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/ally02/";
    static constexpr const char* IDLE_STATE = "0";
    static constexpr const char* MOVING_STATE = "1";
    static constexpr const char* ATTACKING_STATE = "2";
    static constexpr const char* DEAD_STATE = "3";
    static constexpr const char* FACING_LEFT = "180";
    static constexpr const char* FACING_RIGHT = "0";

    explicit Ally02Sprite(engine::SpriteParams params);

    // Dead over striking over walking over standing.
    void frame4realz(int frameNbr) override;

    // The side it shows: FACING_LEFT or FACING_RIGHT.
    const std::string& facing() const { return facing_; }

private:
    static engine::SpriteParams look(engine::SpriteParams params);
    void face(double angle);

    std::string facing_ = FACING_LEFT;
};

}  // namespace sprites
