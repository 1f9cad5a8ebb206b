#pragma once
// The traffic car's look: its body in its own colour over the parts that keep theirs, both
// mirrored when it drives west, and two wheels, which start turning at its first full frame. Its body lets the dying and the dead
// through, so a car drives on through what it has run over.
#include <array>
#include <memory>

#include "scripts/components/animation.h"
#include "scripts/engine/sprite.h"

namespace sprites {

class CarSprite : public engine::Sprite {
public:
    static constexpr double WIDTH = 320, HEIGHT = 192;
    static constexpr double WHEEL_SIZE = 55;
    static constexpr double WHEEL_Y = 45;
    static constexpr double WHEEL_TIME = 400;  // ms per turn of the four frames
    static constexpr const char* FOLDER = "images/sprites/objects/car/";

    explicit CarSprite(engine::SpriteParams params);
    void frame4realz(int frameNbr) override;

    bool hasPreCollision() const override { return true; }
    void preCollision(platform::PreCollisionEvent& event) override;

private:
    using Wheels = std::array<std::shared_ptr<components::Animation>, 2>;  // front, rear
    CarSprite(engine::SpriteParams params, bool west);
    CarSprite(engine::SpriteParams params, Wheels wheels);
    static engine::SpriteParams with(engine::SpriteParams params, const Wheels& wheels);

    Wheels wheels_;
    bool wheelsTurning_ = false;
};

}  // namespace sprites
