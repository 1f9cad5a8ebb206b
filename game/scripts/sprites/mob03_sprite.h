#pragma once
// The fork thrower's look: a green shirt.
#include "scripts/sprites/common/vido_enthusiast.h"

namespace sprites {

class Mob03Sprite : public VidoEnthusiastSprite {
public:
    static inline const utils::ColorList DEFAULT_SHIRT{40, 130, 22};

    explicit Mob03Sprite(engine::SpriteParams params);
};

}  // namespace sprites
