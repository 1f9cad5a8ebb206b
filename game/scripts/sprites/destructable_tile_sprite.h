#pragma once
// The sprite of a destructable tile. The map draws the tile itself, so it is usually given no
// picture and holds an empty composite; it takes the dead state when the tile is shot away.
#include "scripts/engine/sprite.h"

namespace sprites {

class DestructableTileSprite : public engine::Sprite {
public:
    explicit DestructableTileSprite(engine::SpriteParams params);
    void frame4realz(int frameNbr) override;
};

}  // namespace sprites
