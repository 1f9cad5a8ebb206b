#pragma once
// The sprite of a swarm trigger: an area is never seen.
#include "scripts/sprites/area_sprite.h"

namespace sprites {

class SwarmTriggerSprite : public AreaSprite {
public:
    explicit SwarmTriggerSprite(engine::SpriteParams params) : AreaSprite(std::move(params)) {}
};

}  // namespace sprites
