#pragma once
// The Ruvavar's look, a little larger than the people's: climbing out of his grave under a
// cracked headstone, standing or shambling in one of eight directions (flushed while damaged),
// chewing after a bite, and crumbling into a heap of rags when he dies. Built without `skipRise`
// he shows the rise for six seconds of real time (it runs on while the World is paused, as it is
// during the level's intro), unless he walks, is hurt or bites first.
#include <array>
#include <string>

#include "scripts/engine/sprite.h"

namespace sprites {

class Boss02Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/boss02/";
    static constexpr double SCALE = 1.15;
    static constexpr int DIRECTIONS = 8;
    static constexpr double RISING_TIME = 3000;             // ms of the rise animation
    static constexpr double RISE_SHOWN = RISING_TIME + 3000;  // ms until he stops showing it
    static constexpr const char* RISING_STATE = "0";
    static constexpr const char* IDLE_STATE = "1";
    static constexpr const char* MOVING_STATE = "2";
    static constexpr const char* IDLE_DAMAGED_STATE = "3";
    static constexpr const char* MOVING_DAMAGED_STATE = "4";
    static constexpr const char* GOBBLING_STATE = "5";
    static constexpr const char* DEAD_STATE = "6";

    // The seven sheets, in state order.
    static std::array<std::string, 7> sheetFiles();

    explicit Boss02Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;
};

}  // namespace sprites
