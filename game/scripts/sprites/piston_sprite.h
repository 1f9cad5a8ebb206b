#pragma once
// The piston's look, all on its turning block (in the block's frame +y points the way it
// pushes): the rod, the block, the handle (only on a rotatable piston) and the base over them.
// Firing slides the block out 16 units with the rod behind it over 150 ms; the end of the firing
// slides them back.
#include <memory>

#include "scripts/components/image.h"
#include "scripts/engine/sprite.h"

namespace sprites {

class PistonSprite : public engine::Sprite {
public:
    static constexpr double SLIDE_TIME = 150;
    static constexpr double ROD_REST_Y = -16, ROD_OUT_Y = 0;
    static constexpr double BLOCK_REST_Y = 16, BLOCK_OUT_Y = 32;

    explicit PistonSprite(engine::SpriteParams params);
    void frame4realz(int frameNbr) override;

    const std::shared_ptr<components::Image>& rod() const { return rod_; }
    const std::shared_ptr<components::Image>& block() const { return block_; }

private:
    struct Parts {
        std::shared_ptr<components::Image> rod, block;
    };
    PistonSprite(engine::SpriteParams params, Parts parts);
    static engine::SpriteParams with(engine::SpriteParams params, const Parts& parts);
    void slide(double rodY, double blockY);

    std::shared_ptr<components::Image> rod_, block_;
    bool shownFiring_ = false;
};

}  // namespace sprites
