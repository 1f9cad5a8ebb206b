#pragma once
// The vegan-pushable car's look: the sedan's pictures mirrored (it faces west), its body tinted
// only when the object has a colour.
#include "scripts/engine/sprite.h"

namespace sprites {

class VeganPushableObjectSprite : public engine::Sprite {
public:
    static constexpr double WIDTH = 320, HEIGHT = 192;

    // The entity's assertion text for a type without a look.
    explicit VeganPushableObjectSprite(engine::SpriteParams params);

private:
    static engine::SpriteParams with(engine::SpriteParams params);
};

}  // namespace sprites
