#pragma once
// The ice shot's look: a burst of frost that plays once from the shot's first redraw, turned to
// lie along the flight.
#include <memory>

#include "scripts/components/animation.h"
#include "scripts/sprites/common/shot_sprite.h"

namespace sprites {

class PewPew05Sprite : public ShotSprite {
public:
    static constexpr const char* IMAGE = "images/ammo/pew_pew05.png";
    explicit PewPew05Sprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;

private:
    explicit PewPew05Sprite(engine::SpriteParams params, std::shared_ptr<components::Animation> frost);

    std::shared_ptr<components::Animation> frost_;
    bool started_ = false;
};

}  // namespace sprites
