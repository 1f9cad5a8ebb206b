#pragma once
// The look of the invisible map areas (callback areas, swarm areas and triggers): nothing to
// see. An area with a size carries one hidden 10 x 10 rectangle, so that its composite has
// something to hold; one without a size has no child at all.
#include "scripts/engine/sprite.h"

namespace sprites {

class AreaSprite : public engine::Sprite {
public:
    explicit AreaSprite(engine::SpriteParams params);
};

}  // namespace sprites
