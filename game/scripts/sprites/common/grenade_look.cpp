/*
 * Builds the grenades' fixed-size picture and fills in the effect fields that Launchable reads
 * when the item lands.
 */
#include "scripts/sprites/common/grenade_look.h"

namespace sprites {

std::shared_ptr<components::Image> grenadePicture(const char* file) {
    components::ImageParams p;
    p.file = file;
    p.width = 50;
    p.height = 50;
    return components::Image::create(p);
}

void burstOnLanding(Launchable& sprite) {
    sprite.effect = engine::Effects::explosion;
    sprite.effectAlpha = 0.75;
    sprite.effectScale = 4;
}

}  // namespace sprites
