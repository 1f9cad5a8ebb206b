#pragma once
// The rocket's look: its flame while it flies, its explosion once it is dead. It explodes the
// rocket in the air when its flight length is used up.
#include <memory>

#include "scripts/components/animation.h"
#include "scripts/sprites/common/shot_sprite.h"

namespace sprites {

class Pewpew04Sprite : public ShotSprite {
public:
    static constexpr const char* FLYING = "flying";
    static constexpr const char* DEAD = "dead";
    static constexpr const char* ROCKET_IMAGE = "images/sprites/mobs/boss05/rocket.png";
    static constexpr const char* EXPLOSION_IMAGE = "images/sprites/mobs/boss05/explosion.png";

    explicit Pewpew04Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;

private:
    struct Looks {
        std::shared_ptr<components::Animation> flying, dead;
    };
    static Looks makeLooks();
    Pewpew04Sprite(engine::SpriteParams params, const Looks& looks);
};

}  // namespace sprites
