#pragma once
// The sprite of a pickupable map object: the tile image the map gives it, turning with its
// motion; nothing changes from frame to frame.
#include "scripts/engine/sprite.h"

namespace sprites {

class PickupableObjectSprite : public engine::Sprite {
public:
    // std::logic_error "Pickupable Objects need to be passed children." without children.
    explicit PickupableObjectSprite(engine::SpriteParams params);
};

}  // namespace sprites
