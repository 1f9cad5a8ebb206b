#pragma once
// The melee Vido Enthusiast's look: a rust-brown shirt.
#include "scripts/sprites/common/vido_enthusiast.h"

namespace sprites {

class Mob01Sprite : public VidoEnthusiastSprite {
public:
    static inline const utils::ColorList DEFAULT_SHIRT{175, 85, 26};

    explicit Mob01Sprite(engine::SpriteParams params);
};

}  // namespace sprites
