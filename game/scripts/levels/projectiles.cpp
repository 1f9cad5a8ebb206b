/*
 * Launches shots, barrages and mines into the World and keeps the single auto-fire timer. A shot
 * request passes the charging check and the firer's cooldown, gets its angle from the locked-on
 * enemy or the turret, and becomes a moving entity that is announced and counted. Auto-fire
 * repeats the same path on a timer of the World, while barrages go straight to the launch and skip
 * the cooldown.
 */
#include "scripts/levels/projectiles.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "scripts/components/display_services.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/lock_on.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/engine/world.h"
#include "scripts/levels/projectiles_state.h"
#include "scripts/services/sound.h"
#include "scripts/services/stats.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"

namespace levels::Projectiles {

namespace World = engine::World;
using engine::Entity;
using engine::EntityHandle;

namespace detail {

State& state() { return utils::runningGame().state<State>(); }

// A single soundId wins over the list; from the list one is drawn at random, both ends included.
// With neither, or without a sound service, the shot is silent.
void playSound(const std::optional<int>& soundId, const std::vector<int>& soundIds) {
    services::SoundService* sound = services::SoundService::current();
    if (!sound) return;
    if (soundId) {
        sound->play(*soundId);
    } else if (!soundIds.empty()) {
        const auto index = utils::sharedRandom().between(0, static_cast<std::int64_t>(soundIds.size()) - 1);
        sound->play(soundIds[static_cast<std::size_t>(index)]);
    }
}

}  // namespace detail

namespace {

using detail::state;

double now() { return components::services::clock().milliseconds(); }

// Where a single shot goes: at the locked-on enemy, else along the turret.
double aimOf(Entity& firer) {
    // The angle to the target is folded into 0 up to 360, so -90 becomes 270.
    if (engine::LockOn::isInitialized())
        if (const Entity* target = engine::LockOn::getLockedOnEntity())
            return utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(firer.x, firer.y, target->x, target->y), 360);
    // Needed only without a target: a firer that has no turret angle can still shoot while locked
    // on, but throws here otherwise.
    auto turret = firer.bodies.rotatables.find("turret");
    if (turret == firer.bodies.rotatables.end() || !turret->second.angle)
        throw std::logic_error("The firing entity [" + firer.name + "] must have a turret to aim with.");
    return *turret->second.angle;
}

// One shot of the kind at the angle, from `startDistance` ahead of the firer, moving straight on
// at its own speed. It stays hidden at first: it starts inside the firer's picture.
EntityHandle launch(Entity& firer, const ProjectileParams& shot, double angle) {
    // Converts the angle into a unit direction that serves both the start point and the movement.
    // At 90 degrees and a startDistance of 40, the shot starts at the firer's x and at y + 40.
    detail::playSound(shot.soundId, shot.soundIds);
    const double start = shot.startDistance.value_or(0);
    const double radians = angle * std::numbers::pi / 180;
    const double vX = std::cos(radians), vY = std::sin(radians);
    engine::EntityParams params;
    params.values = {{"angle", angle},
                     {"firingEntity", engine::handleValue(firer.handle())},
                     {"x", firer.x + start * vX},
                     {"y", firer.y + start * vY}};
    // Unset values are left out of the entity's parameters, not passed as zero or false.
    if (shot.damageMultiplier) params.values["damageMultiplier"] = *shot.damageMultiplier;
    if (shot.pierce) params.values["pierce"] = *shot.pierce;
    const EntityHandle handle = World::registerEntity(World::constructEntity(shot.entityName, std::move(params)));
    if (engine::SelfPropelled* movement = World::resolve(handle)->movement()) movement->startMoving(vX, vY);
    map::Map* tileMap = World::getMap();
    if (engine::Sprite* sprite = World::getSprite(handle.worldIndex)) {
        tileMap->setSpriteVisibility(*sprite, false);
        // Captures the handle and not the sprite, as the shot may be gone before the delay ends.
        // The sprite is looked up by index alone, so the full handle is checked first.
        World::scope().performWithDelay(SHOT_REVEAL_DELAY, [handle](const platform::TimerEvent&) {
            if (!World::resolve(handle)) return;
            if (engine::Sprite* shown = World::getSprite(handle.worldIndex)) World::getMap()->setSpriteVisibility(*shown, true);
        });
    }
    return handle;
}

void fireProjectile(Entity& firer, const ProjectileParams& shot) {
    const double time = now();
    // One time stamp per firer covers all kinds of shot. With a last shot at 1000 and a cooldown
    // of 75, a request at 1074 is dropped and one at 1075 fires.
    if (firer.lastProjectileFired && time - *firer.lastProjectileFired < shot.fireCooldown.value_or(DEFAULT_FIRE_COOLDOWN)) return;
    const EntityHandle fired = launch(firer, shot, aimOf(firer));
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::PROJECTILE_FIRED_FORMAT, shot.entityName), fired);
    services::StatsService::shared().recordPlusOne(services::StatsService::Type::FIRED, shot.entityName);
    firer.lastProjectileFired = time;
}

// Auto-fire ends when the World pauses: one listener for each World, ending with it.
void endAutoFireWithThePause(components::Scope& world) {
    detail::State& s = state();
    // Auto-fire may start many times in one World; the flag keeps it to one listener.
    if (s.watchingPause) return;
    s.watchingPause = true;
    world.keep(utils::EventBus::shared().registerListener(utils::EventNames::WORLD_PAUSED,
                                                          [](const utils::EventArgs&) { stopAutoFiring(); }));
    // Clears the flag when the World's scope ends, so the next World registers its own listener.
    // It uses find and accepts null, since the game's state may have gone first.
    world.keep(platform::Subscription([] {
        if (detail::State* ending = utils::runningGame().find<detail::State>()) ending->watchingPause = false;
    }));
}

}  // namespace

// A projectile takes precedence when both kinds are set. A firer that is gone or charging is
// ignored without a warning.
void fire(const FireParams& params) {
    Entity* firer = World::resolve(params.firingEntity);
    if (!firer || firer->hasState(entities::Player01Entity::CHARGING)) return;
    if (params.projectile) {
        fireProjectile(*firer, *params.projectile);
    } else if (params.force) {
        detail::fireForce(*firer, *params.force);
    } else {
        utils::log.warn("Unhandled projectile type fired.", " firingEntity ", params.firingEntity.worldIndex);
    }
}

void startAutoFiring(const FireParams& params) {
    if (!params.projectile) {
        fire(params);
        return;
    }
    // Ends the previous timer first, so two never run side by side.
    stopAutoFiring();
    fire(params);
    // Without its firer (or a World) there is nothing to repeat.
    if (!World::resolve(params.firingEntity)) return;
    components::Scope& world = World::scope();
    // Each tick goes through fire and its cooldown again. An autoFireCooldown of 50 with a
    // fireCooldown of 75 lets only every second tick shoot: at 0, 100, 200.
    state().autoFireTimer = world.performWithDelay(
        params.projectile->autoFireCooldown.value_or(DEFAULT_AUTO_FIRE_COOLDOWN), [params](const platform::TimerEvent&) { fire(params); },
        platform::TIMER_ENDLESS);
    endAutoFireWithThePause(world);
}

void stopAutoFiring() {
    detail::State& s = state();
    components::services::timers().cancel(s.autoFireTimer);
    s.autoFireTimer = {};
}

bool isAutoFiring() { return components::services::timers().isActive(state().autoFireTimer); }

// Calls launch directly, so the shots make no sound, start at the firer's centre and are neither
// announced nor counted as fired.
void fireBarrage(const ItemUseParams& params) {
    Entity* firer = World::resolve(params.firingEntity);
    if (!params.item || !firer) return;
    const engine::Equipment& item = *params.item;
    ProjectileParams shot;
    shot.entityName = item.entityName.value_or("");
    shot.damageMultiplier = item.damageMultiplier;
    shot.pierce = item.pierce;
    const int count = item.numProjectiles.value_or(0);
    // Eight shots leave at 45, 90 and so on up to 360 degrees. A count of zero never enters the
    // loop, so nothing is divided by it.
    for (int i = 1; i <= count; ++i) launch(*firer, shot, 360.0 / count * i);
}

// The mine gets its firer and position but no movement from here.
void layMine(const ItemUseParams& params) {
    Entity* firer = World::resolve(params.firingEntity);
    if (!params.item || !firer) return;
    engine::EntityParams mine;
    mine.values = {{"firingEntity", engine::handleValue(firer->handle())}, {"x", firer->x}, {"y", firer->y}};
    World::registerEntity(World::constructEntity(params.item->entityName.value_or(""), std::move(mine)));
}

void destroy() {
    stopAutoFiring();
    detail::endAimingQuietly();
}

}  // namespace levels::Projectiles
