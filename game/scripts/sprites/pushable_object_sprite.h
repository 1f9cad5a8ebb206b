#pragma once
// The sprite of a pushable map object: the tile image the map gives it, which vanishes at once
// when a destructable object dies (it lies on, unseen, until the World removes it).
#include "scripts/engine/sprite.h"

namespace sprites {

class PushableObjectSprite : public engine::Sprite {
public:
    // std::logic_error "Pushable Objects need to be passed children." without children.
    explicit PushableObjectSprite(engine::SpriteParams params);
    void frame4realz(int frameNbr) override;
};

}  // namespace sprites
