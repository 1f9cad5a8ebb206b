#pragma once
// Grandma's and the wolf's look: Grandma standing or walking; her turn into the wolf, played
// once; the wolf standing, walking, charging (also while it escapes), howling at the sky,
// snapping to the left or the right while a hero is within 128 px, and falling dead. Walkers and
// standers face the nearest of eight directions to their last walk.
#include <array>
#include <string>

#include "scripts/engine/sprite.h"

namespace sprites {

class Boss03Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/boss03/";
    static constexpr int DIRECTIONS = 8;
    // Its looks (state ids).
    static constexpr const char* GRANDMA_IDLE = "grandmaIdle";
    static constexpr const char* GRANDMA_MOVING = "grandmaMoving";
    static constexpr const char* TRANSITION = "transition";
    static constexpr const char* WOLF_IDLE = "wolfIdle";
    static constexpr const char* WOLF_MOVING = "wolfMoving";
    static constexpr const char* WOLF_HOWLING = "wolfHowling";
    static constexpr const char* WOLF_CHARGING = "wolfCharging";
    static constexpr const char* WOLF_ATTACKING = "wolfAttacking";
    static constexpr const char* DEAD = "dead";

    // Its nine sheets, for the level to load before play.
    static std::array<std::string, 9> sheetFiles();

    explicit Boss03Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;
};

}  // namespace sprites
