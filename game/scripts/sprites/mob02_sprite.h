#pragma once
// The Vegan's look: a thin figure in a tinted shirt and a scarf of its own colour (random unless
// given) under a knit hat, facing one of eight directions, standing or walking, and a bored
// shrug while it leaves.
#include <array>
#include <string>

#include "scripts/engine/sprite.h"
#include "scripts/utils/color.h"

namespace sprites {

class Mob02Sprite : public engine::Sprite {
public:
    static constexpr const char* FOLDER = "images/sprites/mobs/mob02/";
    static constexpr int DIRECTIONS = 8;
    static constexpr const char* IDLE_STATE = "0";
    static constexpr const char* MOVING_STATE = "1";
    static constexpr const char* BORED_STATE = "2";
    static inline const utils::ColorList DEFAULT_SHIRT{172, 40, 150};

    // The nine sheets, in the order the level loads them.
    static std::array<std::string, 9> sheetFiles();

    // The shirt is the entity's `shirtRGB`, the scarf its `scarfRGB`, else three random whole
    // numbers from 1 to 255.
    explicit Mob02Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;

    const utils::ColorList& shirtColor() const { return shirt_; }
    const utils::ColorList& scarfColor() const { return scarf_; }

private:
    struct Look;
    explicit Mob02Sprite(Look look);

    utils::ColorList shirt_, scarf_;
};

}  // namespace sprites
