/*
 * Maps the shot's ammoType to one child for ShotSprite: a still picture, or the bacon strip for
 * NEGA_BACON.
 */
#include "scripts/sprites/pewpew03_sprite.h"

#include <stdexcept>

#include "scripts/entities/pewpew03_entity.h"
#include "scripts/enums.h"
#include "scripts/sprites/common/picture.h"
#include "scripts/sprites/pewpew01_sprite.h"

namespace sprites {

namespace A = Enums::AmmoType;

engine::SpriteChild PewPew03Sprite::look(const engine::SpriteParams& params) {
    // A null entity or one of another type gives a null shot, which is not dereferenced.
    const auto* shot = dynamic_cast<const entities::PewPew03Entity*>(params.entity);
    const std::string ammoType = shot ? shot->ammoType : std::string();
    if (ammoType == A::CLEAVER) return picture("images/ammo/cleaver.png", 25, 58);
    if (ammoType == A::FORK) return picture("images/ammo/pew_pew03.png", 28, 96);
    if (ammoType == A::NEGA_BACON) return baconStrip("images/ammo/nega_pew_pew01.png");
    if (ammoType == A::SAUCE) return picture("images/ammo/sauce.png", 28, 60);
    throw std::logic_error("A pewpew 03 entity must have an ammoType (from Enums).");
}

// params is copied, not moved, because look reads it within the same call.
PewPew03Sprite::PewPew03Sprite(engine::SpriteParams params) : ShotSprite(params, {look(params)}) {}

}  // namespace sprites
