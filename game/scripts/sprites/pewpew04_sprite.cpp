/*
 * Shows a rocket as a looping flight and then a single explosion, and also ends the flight when
 * its time is up. Both animations are made first and passed to the private constructor, so that
 * the state sets and the child list hold the same two objects.
 */
#include "scripts/sprites/pewpew04_sprite.h"

#include <stdexcept>

#include "scripts/engine/world.h"
#include "scripts/entities/pewpew04_entity.h"

namespace sprites {

namespace {

struct Sheet {
    const char* file;
    double frameWidth, frameHeight;
    int frames;
    double width, height;
    const char* sequence;
    double time;
    int loopCount;  // 0: endless
};

std::shared_ptr<components::Animation> animation(const Sheet& s) {
    components::AnimationParams a;
    a.file = s.file;
    a.frameWidth = s.frameWidth;
    a.frameHeight = s.frameHeight;
    a.nbrOfFrames = s.frames;
    a.sheetWidth = s.width;
    a.sheetHeight = s.height;
    a.sequences = {{.name = std::string(s.sequence), .start = 1, .count = s.frames, .time = s.time, .loopCount = s.loopCount}};
    return components::Animation::create(a);
}

engine::SpriteParams withStates(engine::SpriteParams params, const std::shared_ptr<components::Animation>& flying,
                                const std::shared_ptr<components::Animation>& dead) {
    // Replaces any state sets the caller passed in.
    params.stateSets = {{Pewpew04Sprite::FLYING, {{flying}}}, {Pewpew04Sprite::DEAD, {{dead}}}};
    return params;
}

}  // namespace

Pewpew04Sprite::Looks Pewpew04Sprite::makeLooks() {
    // The flight is 4 frames of 30 in a 120 strip; the explosion is 8 by 8 frames of 96 in a 768
    // square, 64 in all.
    return {animation({ROCKET_IMAGE, 30, 56, 4, 120, 56, "fly", 100, 0}), animation({EXPLOSION_IMAGE, 96, 96, 64, 768, 768, "boom", 500, 1})};
}

Pewpew04Sprite::Pewpew04Sprite(engine::SpriteParams params) : Pewpew04Sprite(std::move(params), makeLooks()) {}

Pewpew04Sprite::Pewpew04Sprite(engine::SpriteParams params, const Looks& looks)
    : ShotSprite(withStates(std::move(params), looks.flying, looks.dead),
                 {{looks.flying, std::nullopt, std::nullopt}, {looks.dead, std::nullopt, std::nullopt}}) {
    // frame4realz relies on this check for its unchecked cast.
    if (!dynamic_cast<entities::Pewpew04Entity*>(&entity())) throw std::logic_error("The rocket's sprite draws only a rocket.");
}

void Pewpew04Sprite::frame4realz(int frameNbr) {
    auto& rocket = static_cast<entities::Pewpew04Entity&>(shot());
    // With expirationFrame 100 the rocket explodes at frame 101 or later. Life is read again
    // below, so a rocket killed here changes look in the same frame. An unset isAlive counts as
    // dead.
    if (rocket.isAlive().value_or(false) && rocket.expirationFrame < frameNbr) rocket.explode();
    setState(rocket.isAlive().value_or(false) ? FLYING : DEAD);
    keepRedrawing();
}

}  // namespace sprites
