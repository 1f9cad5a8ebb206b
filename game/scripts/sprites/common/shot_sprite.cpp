/*
 * Keeps a shot's sprite redrawing and ends the shot when its time is up. Each frame compares the
 * frame number with the expiration frame, then pushes the entity's update time ahead of the
 * World's clock.
 */
#include "scripts/sprites/common/shot_sprite.h"

#include <stdexcept>

#include "scripts/engine/world.h"

namespace sprites {

namespace World = engine::World;

namespace {

// Far enough ahead that every frame until the next redraw counts as a change.
constexpr double REDRAW_AHEAD_MS = 1000;

}  // namespace

engine::SpriteParams ShotSprite::with(engine::SpriteParams params, std::vector<engine::SpriteChild> children) {
    // shot() casts without a check and relies on this test.
    if (params.entity && !dynamic_cast<entities::ShotEntity*>(params.entity)) throw std::logic_error("A shot's sprite draws only a shot.");
    if (params.entity) params.name = params.entity->name;
    params.frameMod = 1;
    params.children = std::move(children);
    return params;
}

ShotSprite::ShotSprite(engine::SpriteParams params, std::vector<engine::SpriteChild> children)
    : Sprite(with(std::move(params), std::move(children))) {}

void ShotSprite::frame4realz(int frameNbr) {
    // The comparison is strict: a shot expiring at frame 100 still lives in frame 100 and is
    // unregistered in frame 101.
    if (shot().expirationFrame < frameNbr) World::unregisterEntity(entity());
    keepRedrawing();
}

void ShotSprite::keepRedrawing() { entity().lastUpdated = World::getWorldTime() + REDRAW_AHEAD_MS; }

}  // namespace sprites
