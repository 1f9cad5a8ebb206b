/*
 * Connects the player's input to the hero: moving, stopping, charging, grabbing, turning the
 * turret and firing. Most listeners look the hero up again at each event and drop the event when
 * the level or hero is gone. Turning and firing also mark the hero as aiming through one shared
 * timer, which ends the aim a second after the last such input.
 */
#include "scripts/levels/level_input.h"

#include <memory>

#include "scripts/components/display_services.h"
#include "scripts/controls/grabber.h"
#include "scripts/controls/input.h"
#include "scripts/engine/lock_on.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/player_movement.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/levels/level_rules.h"

namespace levels::LevelInput {

namespace {

namespace World = engine::World;
using InputControl::InputType;
using InputControl::Payload;

constexpr const char* AIMING = entities::Player01Entity::AIMING;

// The hero's aim and his last aiming timer, over one play.
struct Aim {
    platform::TimerHandle timer;
};

// Empty when the hero has no rotatable of that name, or when the one found has no angle set.
std::optional<double> rotatableAngle(const engine::Entity& hero, const char* name) {
    const auto found = hero.bodies.rotatables.find(name);
    return found == hero.bodies.rotatables.end() ? std::nullopt : found->second.angle;
}

// The hero aims: his sprite faces the turret until he has not aimed for a second; then, standing,
// his body turns to where he last aimed.
void startAiming(Level& level, Aim& aim) {
    engine::Entity* hero = World::resolve(level.playerEntity);
    if (!hero) return;
    hero->state[AIMING] = true;
    // Each new aim replaces the pending timer, so the second counts from the latest input: aims at
    // 0 ms and 600 ms end the aiming at 1600 ms, not at 1000.
    components::services::timers().cancel(aim.timer);
    // The timer belongs to the level's scope and so ends with the play. It captures the entity
    // handle rather than the pointer, because the hero may be gone by the time it fires.
    aim.timer = level.scope.performWithDelay(LevelFactory::AIMING_TIMEOUT, [handle = level.playerEntity](const platform::TimerEvent&) {
        engine::Entity* aiming = World::resolve(handle);
        if (!aiming) return;
        aiming->state[AIMING] = false;
        aiming->updated();
        const engine::SelfPropelled* movement = aiming->movement();
        // A moving hero keeps the base angle he has; only a standing one is turned to the turret.
        if (!movement || movement->isMoving()) return;
        if (const std::optional<double> turret = rotatableAngle(*aiming, "turret")) aiming->setAngle("base", *turret);
    });
}

}  // namespace

void start(const LevelPtr& level, const LevelParams& params) {
    if (!level->layout) return;
    InputControl::init({.layout = level->layout});
    // The listeners hold the level weakly, so a registered listener does not keep a finished play
    // alive.
    std::weak_ptr<Level> weak = level;
    // Shared by the turning and firing listeners, so any of them can cancel the timer another one
    // started.
    auto aim = std::make_shared<Aim>();
    const auto onHero = [weak](std::function<void(Level&, engine::Entity&, Payload)> act) {
        return [weak, act](Payload payload) {
            const LevelPtr running = weak.lock();
            engine::Entity* hero = running ? World::resolve(running->playerEntity) : nullptr;
            if (hero) act(*running, *hero, payload);
        };
    };
    InputControl::registerListener(InputType::MOVED, onHero([](Level&, engine::Entity& hero, Payload angle) {
        // Tests whether an angle was sent, not its value, so an angle of 0 still moves the hero.
        if (angle) PlayerMovement::handleMoved(hero, *angle);
    }));
    InputControl::registerListener(InputType::STOPPED, onHero([](Level&, engine::Entity& hero, Payload) { PlayerMovement::stop(hero); }));
    InputControl::registerListener(InputType::CHARGED,
                                   onHero([](Level&, engine::Entity& hero, Payload) { PlayerMovement::handleCharged(hero); }));
    // Registered without the hero check, so the toggle reaches the grab control even when no hero
    // resolves.
    InputControl::registerListener(InputType::GRABBED, [](Payload) { controls::GrabberControl::toggleGrab(); });
    InputControl::registerListener(InputType::ROTATED, onHero([aim](Level& l, engine::Entity& hero, Payload angle) {
        if (!angle) return;
        hero.setAngle("turret", *angle);
        startAiming(l, *aim);
        engine::LockOn::coneRotated();
    }));
    // build has already filled in an unset autoFire; the fallback gives the same default to
    // parameters that did not pass through it.
    if (params.autoFire.value_or(true)) {
        InputControl::registerListener(InputType::FIRED_DOWN, onHero([aim](Level& l, engine::Entity&, Payload) {
            startAiming(l, *aim);
            if (const auto fire = LevelRules::fireParams(l)) Projectiles::startAutoFiring(*fire);
        }));
        InputControl::registerListener(InputType::FIRED_UP, onHero([aim](Level& l, engine::Entity&, Payload) {
            startAiming(l, *aim);
            if (LevelRules::fireParams(l)) Projectiles::stopAutoFiring();
        }));
    } else {
        // With auto fire off nothing listens for the press: the release both marks the aim and
        // fires the single shot, provided fireParams returns something to fire.
        InputControl::registerListener(InputType::FIRED_UP, onHero([aim](Level& l, engine::Entity&, Payload) {
            startAiming(l, *aim);
            if (const auto fire = LevelRules::fireParams(l)) Projectiles::fire(*fire);
        }));
    }
}

}  // namespace levels::LevelInput
