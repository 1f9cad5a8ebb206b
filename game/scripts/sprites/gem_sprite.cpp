/*
 * Builds a gem's three layers and starts their pop as soon as the sprite exists. The public
 * constructor hands an empty Parts to the private one, where withParts fills it while preparing
 * the base's params. Base initialisation comes before members, so the parts are complete when they
 * move into parts_, and pop then animates them from there. The child list and parts_ share the
 * same components, so a transition on a part moves what the sprite shows.
 */
#include "scripts/sprites/gem_sprite.h"

#include <stdexcept>

#include "platform/transition/easing.h"
#include "scripts/components/image.h"
#include "scripts/entities/gem_entity.h"

namespace sprites {

namespace {

using Parts = GemSprite::Parts;

constexpr const char* FOLDER = "images/sprites/objects/gem/";

components::ComponentPtr image(const char* name, double width, double height) {
    components::ImageParams p;
    p.file = std::string(FOLDER) + name;
    p.width = width;
    p.height = height;
    return components::Image::create(p);
}

entities::GemEntity& gemOf(const engine::SpriteParams& params) {
    auto* gem = dynamic_cast<entities::GemEntity*>(params.entity);
    if (!gem) throw std::logic_error("A gem sprite must draw a gem.");
    return *gem;
}

// Has two results: the returned params and the filled parts. A name already given is kept, and the
// entity is checked before anything is created.
engine::SpriteParams withParts(engine::SpriteParams params, Parts& parts) {
    const entities::GemEntity& gem = gemOf(params);
    if (!params.name) params.name = gem.name;
    params.autoRotate = false;
    parts.shadow = image("shadow.png", 32, 16);
    parts.coloured = image("colored_bits.png", 32, 32);
    parts.coloured->setColor(components::ColorList{gem.rgb.r, gem.rgb.g, gem.rgb.b});
    parts.uncoloured = image("uncolored_bits.png", 32, 32);
    // Later children lie over earlier ones: shadow, tinted body, then facets.
    params.children.push_back({parts.shadow, 0.0, 32.0});
    params.children.push_back({parts.coloured, std::nullopt, std::nullopt});
    params.children.push_back({parts.uncoloured, std::nullopt, std::nullopt});
    return params;
}

platform::TransitionParams tween(double time, double delay, platform::Easing easing) {
    platform::TransitionParams p;
    p.time = time;
    p.delay = delay;
    p.easing = easing;
    return p;
}

// Up, then down after the way up is over: both made at once, so the way down needs no callback.
void pop(engine::Entity& gem, const Parts& parts) {
    components::Scope& scope = gem.scope();
    for (const components::ComponentPtr& bits : {parts.coloured, parts.uncoloured}) {
        platform::TransitionParams up = tween(GemSprite::POP_UP_MS, 0, platform::easing::outCubic);
        up.y = -GemSprite::POP_HEIGHT;
        // With delta the moves are relative, so -64 and then +64 end at the starting height.
        up.delta = true;
        scope.to(bits->display.primaryObject, up);
        platform::TransitionParams down = tween(GemSprite::POP_DOWN_MS, GemSprite::POP_UP_MS, platform::easing::outBounce);
        down.y = GemSprite::POP_HEIGHT;
        down.delta = true;
        scope.to(bits->display.primaryObject, down);
    }
    // The shadow shares the gem's timing: 125 ms up, then 1250 ms down after a 125 ms delay,
    // ending at 1375 ms. These scales are set without delta, so it rests at 0.75.
    platform::TransitionParams swell = tween(GemSprite::POP_UP_MS, 0, platform::easing::outCubic);
    swell.xScale = swell.yScale = 1.5;
    scope.to(parts.shadow->display.primaryObject, swell);
    platform::TransitionParams settle = tween(GemSprite::POP_DOWN_MS, GemSprite::POP_UP_MS, platform::easing::outBounce);
    settle.xScale = settle.yScale = 0.75;
    scope.to(parts.shadow->display.primaryObject, settle);
}

}  // namespace

GemSprite::GemSprite(engine::SpriteParams params) : GemSprite(std::move(params), Parts{}) {}

GemSprite::GemSprite(engine::SpriteParams params, Parts&& parts) : Sprite(withParts(std::move(params), parts)), parts_(std::move(parts)) {
    pop(entity(), parts_);
}

}  // namespace sprites
