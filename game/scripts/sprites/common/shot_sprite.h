#pragma once
// What every shot's look shares: it redraws in every frame (so the shot's position and velocity
// follow its body exactly), turns with its flight, and ends the shot once its expiration frame
// has passed. World frames stop while the World is paused, so a pause does not shorten a flight.
#include <vector>

#include "scripts/engine/sprite.h"
#include "scripts/entities/common/shot_entity.h"

namespace sprites {

class ShotSprite : public engine::Sprite {
public:
    // `children` are the shot's look; `params` name the shot entity.
    ShotSprite(engine::SpriteParams params, std::vector<engine::SpriteChild> children);

    void frame4realz(int frameNbr) override;

protected:
    entities::ShotEntity& shot() const { return static_cast<entities::ShotEntity&>(entity()); }
    // The next frame redraws fully too.
    void keepRedrawing();

private:
    static engine::SpriteParams with(engine::SpriteParams params, std::vector<engine::SpriteChild> children);
};

}  // namespace sprites
