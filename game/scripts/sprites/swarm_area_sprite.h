#pragma once
// The sprite of a swarm area: an area is never seen.
#include "scripts/sprites/area_sprite.h"

namespace sprites {

class SwarmAreaSprite : public AreaSprite {
public:
    explicit SwarmAreaSprite(engine::SpriteParams params) : AreaSprite(std::move(params)) {}
};

}  // namespace sprites
