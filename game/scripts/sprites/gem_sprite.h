#pragma once
// The sprite of a gem: a shadow on the ground, the gem's body tinted by its value and its
// untinted facets over it. When it appears the gem pops: it jumps 64 up and bounces back down
// while its shadow swells and settles, on transitions of the gem's own scope, so none runs on
// after the gem is gone.
#include "scripts/engine/sprite.h"

namespace sprites {

class GemSprite : public engine::Sprite {
public:
    static constexpr double POP_HEIGHT = 64;
    static constexpr double POP_UP_MS = 125, POP_DOWN_MS = 1250;

    // std::logic_error when its entity is not a gem.
    explicit GemSprite(engine::SpriteParams params);

    struct Parts {
        components::ComponentPtr shadow, coloured, uncoloured;
    };
    const Parts& parts() const { return parts_; }

private:
    GemSprite(engine::SpriteParams params, Parts&& parts);

    Parts parts_;
};

}  // namespace sprites
