#pragma once
// Grimtrotter's look: the hero's evil double standing or walking, each also in a hurt version
// for the moments after a hit, in eight of its sheets' sixteen directions, and lying dead,
// twitching. It faces where it fires for the whole of a burst, else where it last walked.
#include <array>
#include <string>

#include "scripts/engine/sprite.h"

namespace sprites {

class MiniBoss01Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/miniboss01/";
    static constexpr int DIRECTIONS = 8;  // shown of the sheets' sixteen
    // Its looks (state ids).
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE_DAMAGE = "idleDamage";
    static constexpr const char* MOVING = "moving";
    static constexpr const char* MOVING_DAMAGE = "movingDamage";
    static constexpr const char* DEAD = "dead";

    // Its five sheets, for the level to load before play.
    static std::array<std::string, 5> sheetFiles();

    explicit MiniBoss01Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;
    // The angle it faces: the burst's while it fires, else its last walk's.
    double baseAngle() const;
};

}  // namespace sprites
