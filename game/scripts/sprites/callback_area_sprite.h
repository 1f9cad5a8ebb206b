#pragma once
// The sprite of a callback area: an area is never seen.
#include "scripts/sprites/area_sprite.h"

namespace sprites {

class CallbackAreaSprite : public AreaSprite {
public:
    explicit CallbackAreaSprite(engine::SpriteParams params) : AreaSprite(std::move(params)) {}
};

}  // namespace sprites
