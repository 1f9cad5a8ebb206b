#pragma once
// The Sauce Boss's look: a huge butcher-chef in a tall toque, drawn 32 px above his position,
// facing one of eight directions while he ducks and slides (down the screen while he stands),
// hurling a cleaver or a squirt of sauce when he throws, and slipping over into a puddle of his
// own sauce when he dies.
#include <array>
#include <string>

#include "scripts/engine/sprite.h"

namespace sprites {

class Boss04Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/boss04/";
    static constexpr double PICTURE_OFFSET_Y = -32;  // every picture stands this far above his position
    static constexpr int DIRECTIONS = 8;
    static constexpr const char* MOVING_STATE = "0";
    static constexpr const char* CLEAVER_THROW_STATE = "1";
    static constexpr const char* SAUCE_THROW_STATE = "2";
    static constexpr const char* DEATH_STATE = "3";
    static constexpr const char* THROW_SEQUENCE = "throw";

    // The four sheets, in state order.
    static std::array<std::string, 4> sheetFiles();

    explicit Boss04Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;
};

}  // namespace sprites
