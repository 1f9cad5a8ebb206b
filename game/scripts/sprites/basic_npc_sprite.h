#pragma once
// The basic NPC's look: the picture of its kind (its entity's `npcType`), which never turns.
// The picture gives its bodies their size.
#include "scripts/engine/sprite.h"

namespace sprites {

class BasicNpcSprite : public engine::Sprite {
public:
    // std::invalid_argument with the kinds table's messages when the entity names no kind of NPC
    // or one without a row.
    explicit BasicNpcSprite(engine::SpriteParams params);

private:
    static engine::SpriteParams look(engine::SpriteParams params);
};

}  // namespace sprites
