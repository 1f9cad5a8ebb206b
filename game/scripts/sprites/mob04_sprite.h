#pragma once
// The heavier fork thrower's look: a yellow shirt.
#include "scripts/sprites/common/vido_enthusiast.h"

namespace sprites {

class Mob04Sprite : public VidoEnthusiastSprite {
public:
    static inline const utils::ColorList DEFAULT_SHIRT{255, 255, 51};

    explicit Mob04Sprite(engine::SpriteParams params);
};

}  // namespace sprites
