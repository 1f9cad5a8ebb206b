/*
 * Flies a thrown item's picture over an entity that already lies at the landing point, so picture
 * positions are offsets from that point. The first frame launches the flight: launch() places the
 * picture at the thrower and starts the rising half, whose end starts the falling half, whose end
 * calls land(). The halves share the transition member, which the pause and resume listeners act
 * on.
 */
#include "scripts/sprites/common/launchable.h"

#include <stdexcept>

#include "scripts/components/display_services.h"
#include "scripts/engine/world.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"

namespace sprites {

namespace World = engine::World;
namespace Names = utils::EventNames;

engine::SpriteParams Launchable::with(engine::SpriteParams params, const std::shared_ptr<components::Image>& image) {
    // item() casts without a check, so a wrong entity type must be refused here, before the base
    // is built.
    if (params.entity && !dynamic_cast<entities::GrenadeEntity*>(params.entity))
        throw std::logic_error("A thrown item's sprite draws only a thrown item.");
    if (params.entity) params.name = params.entity->name;
    params.frameMod = 1;
    params.children = {{image, std::nullopt, std::nullopt}};
    return params;
}

// The base is initialised before mainImage, so with() has taken its copy of the pointer by the
// time the image is moved.
Launchable::Launchable(engine::SpriteParams params, std::shared_ptr<components::Image> image)
    : Sprite(with(std::move(params), image)), mainImage(std::move(image)) {
    mainImage->setVisible(false);
}

void Launchable::frame4realz(int) {
    if (!firstFrame) return;
    firstFrame = false;
    launch();
}

void Launchable::launch() {
    utils::EventBus& bus = utils::EventBus::shared();
    // The listeners read the transition when they are called, so they act on whichever half is
    // running.
    onPause = bus.registerListener(Names::WORLD_PAUSED, [this](const utils::EventArgs&) {
        components::services::transitions().pause(transition);
    });
    onResume = bus.registerListener(Names::WORLD_RESUMED, [this](const utils::EventArgs&) {
        components::services::transitions().resume(transition);
    });
    const engine::Entity& landing = entity();
    const engine::Entity* thrower = World::resolve(item().firingEntity);
    const double tx = thrower ? thrower->x : landing.x, ty = thrower ? thrower->y : landing.y;
    // With the landing at (100, 100), the thrower at (300, 200) and a height of 100, the picture
    // starts at (200, 100) and its top is (100, -50). A thrower that no longer resolves puts the
    // start on the landing point.
    midpointX = (landing.x + tx) / 2 - landing.x;
    midpointY = (landing.y + ty) / 2 - landing.y - launchHeight;
    mainImage->setX(tx - landing.x);
    mainImage->setY(ty - landing.y);
    mainImage->setVisible(true);
    fly(midpointX, midpointY, platform::easing::outExpo,
        [](Launchable& sprite) { sprite.fly(0, 0, platform::easing::inExpo, [](Launchable& landed) { landed.land(); }); });
}

// The next half of the flight. Its end finds the sprite again through the World: the World's end
// cancels the transition, and the item cannot be gone before it lands.
void Launchable::fly(double toX, double toY, platform::Easing easing, std::function<void(Launchable&)> then) {
    const engine::EntityHandle handle = entity().handle();
    platform::TransitionParams leg;
    leg.x = toX;
    leg.y = toY;
    // The angle is read as each half starts, so a picture at 0 turns to 180 and then to 360.
    leg.rotation = mainImage->getAngle() + 180;
    leg.time = LEG_TIME;
    leg.easing = easing;
    leg.onComplete = [handle, then = std::move(then)] {
        if (!World::resolve(handle)) return;
        if (auto* sprite = dynamic_cast<Launchable*>(World::getSprite(handle.worldIndex))) then(*sprite);
    };
    transition = World::scope().to(mainImage->display.primaryObject, std::move(leg));
}

void Launchable::land() {
    transition = {};
    const engine::Entity& landing = entity();
    // Copied before triggerEffect, so the sprite's effect does not depend on what that call does
    // to the entity's position.
    const double x = landing.x, y = landing.y;
    item().triggerEffect();
    if (effect) effect({.x = x, .y = y, .alpha = effectAlpha, .scale = effectScale});
    onPause.reset();
    onResume.reset();
}

}  // namespace sprites
