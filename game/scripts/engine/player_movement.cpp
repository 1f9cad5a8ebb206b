/*
 * Turns move, stop and charge input into the hero's motion, with one State per running game
 * deciding how input is taken. Outside a charge, input acts at once; during one it is only noted
 * in lastMoveAngle and wantsToStop, and endCharge acts on it. handleCharged starts the dash, hooks
 * two listeners to the charge cone and sets the timer that calls endCharge. Each charge has a
 * number, which the timer and the ChargeLifetime compare with the State before they change
 * anything.
 */
#include "scripts/engine/player_movement.h"

#include <memory>
#include <set>
#include <vector>

#include "platform/physics/physics_events.h"
#include "platform/physics/physics_world.h"
#include "scripts/engine/effects.h"
#include "scripts/engine/entity.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/sprite.h"
#include "scripts/engine/world.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/map/physics_registry.h"
#include "scripts/services/sound.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/running_game.h"

namespace PlayerMovement {

namespace {

using engine::Entity;
namespace World = engine::World;

// wantsToStop has meaning only while charging is true. entitiesBeingPushed holds the world indices
// of entities still in their push cooldown.
struct State {
    bool chargeEnabled = false;
    bool charging = false;
    bool wantsToStop = false;
    double lastMoveAngle = 90;
    std::set<int> entitiesBeingPushed;
    // Counts charges, so the end of an old one never touches a newer one.
    std::uint64_t charge = 0;
};

State& state() { return utils::runningGame().state<State>(); }

// Kept in the World's scope for one charge: when the World ends before the charge does (its
// timers then never fire), the charge ends with it.
struct ChargeLifetime {
    std::uint64_t charge = 0;
    ~ChargeLifetime() {
        State* s = utils::runningGame().find<State>();
        // A lifetime stays in the World's scope after its charge has ended by timer; it then finds
        // charging false, or a newer number, and changes nothing. The state itself may already be
        // gone, hence the null check.
        if (!s || s->charge != charge || !s->charging) return;
        s->charging = false;
        s->wantsToStop = false;
        // The timers that would have erased these indices end with the World, so the set is
        // emptied here; an index left behind would block pushes in the next level.
        s->entitiesBeingPushed.clear();
    }
};

void moveAt(Entity& hero, double angle) {
    const utils::Geometry::Point direction = utils::Geometry::coordinatesFromDegrees(angle);
    if (engine::SelfPropelled* movement = hero.movement()) movement->startMoving(direction.x, direction.y, true);
    hero.setAngle("base", angle);
}

// The entity whose sprite owns the body, and that entity's element the contact named.
struct Touched {
    Entity* entity = nullptr;
    const map::BodyElement* element = nullptr;
};

// Goes from the touched body to its sprite and on to the entity. The element is looked up in the
// list of the named rotatable, or in the entity's own bodies when none is named. The result can
// hold an entity with a null element, so callers that need the element must check it.
Touched touched(const platform::ContactEvent& event) {
    const map::MapBodyInfo* info = map::bodyInfo(event.other);
    auto* sprite = info ? dynamic_cast<engine::Sprite*>(info->sprite) : nullptr;
    if (!sprite) return {};
    Entity& entity = sprite->entity();
    const std::vector<map::BodyElement>* elements = &entity.bodies.physicsBodies;
    if (info->rotatableName) {
        auto found = entity.bodies.rotatables.find(*info->rotatableName);
        elements = found == entity.bodies.rotatables.end() ? nullptr : &found->second.physicsBodies;
    }
    const map::BodyElement* element = nullptr;
    // Contacts number elements from 1: otherElement 1 is entry 0 of the list, while 0 or a number
    // past the end leaves the element null.
    if (elements && event.otherElement >= 1 && event.otherElement <= static_cast<int>(elements->size()))
        element = &(*elements)[static_cast<std::size_t>(event.otherElement - 1)];
    return {&entity, element};
}

void breakWhatTheConeTouches(const platform::ContactEvent& event) {
    if (Entity* entity = touched(event).entity; entity && entity->chargeDestructable) entity->chargeDestroy();
}

void pushWhatTheConeTouches(const engine::EntityHandle& heroHandle, const platform::ContactEvent& event) {
    if (event.phase != platform::ContactPhase::began) return;
    const Touched other = touched(event);
    if (!other.entity || !other.element ||
        other.element->collisionGroup != std::optional<std::string>(Enums::CollisionGroups::HITBOX))
        return;
    const int index = other.entity->worldIndex;
    // insert reports false for an index already in the set, so further contacts of the same entity
    // add no force during the cooldown. A push at 0 ms ignores a contact at 100 ms and allows one
    // at 200 ms.
    if (!state().entitiesBeingPushed.insert(index).second) return;
    const engine::EntityHandle pushed = other.entity->handle();
    // Away from the hero as the two stand a moment later, once the contact's step is over.
    World::scope().performWithDelay(1, [heroHandle, pushed](const platform::TimerEvent&) {
        // Both are looked up again because either may have left the World between the contact and
        // this timer.
        Entity* hero = World::resolve(heroHandle);
        Entity* entity = World::resolve(pushed);
        if (!hero || !entity) return;
        const double angle = utils::Geometry::radiansBetweenCoordinates(hero->x, hero->y, entity->x, entity->y);
        const utils::Geometry::Point away = utils::Geometry::coordinatesFromRadians(angle);
        entity->applyForce(away.x * CHARGING_FORCE, away.y * CHARGING_FORCE);
    });
    World::scope().performWithDelay(PUSH_COOLDOWN, [index](const platform::TimerEvent&) { state().entitiesBeingPushed.erase(index); });
}

// Empty when the hero has no sprite, there is no map, or the sprite has no chargeCone with a
// physics body; the charge then still runs, but pushes and breaks nothing.
std::optional<platform::PhysicsBody> chargeConeBody(Entity& hero) {
    engine::Sprite* sprite = World::getSprite(hero.worldIndex);
    map::Map* tileMap = World::getMap();
    if (!sprite || !tileMap) return std::nullopt;
    auto found = sprite->getRotatables().find("chargeCone");
    if (found == sprite->getRotatables().end() || !found->second.composite || !found->second.composite->getPhysicsBody())
        return std::nullopt;
    return tileMap->params.physics->bodyOf(*found->second.composite->getPhysicsBody());
}

void endCharge(const engine::EntityHandle& heroHandle, std::uint64_t charge,
               const std::shared_ptr<std::vector<platform::Subscription>>& listeners) {
    State& s = state();
    // The timer of an old charge must not end a newer one, nor end the same one twice.
    if (s.charge != charge || !s.charging) return;
    s.charging = false;
    // Cleared before the hero is looked up, so the cone stops listening even when he is gone.
    listeners->clear();
    Entity* hero = World::resolve(heroHandle);
    if (!hero) return;
    hero->state[entities::Player01Entity::CHARGING] = false;
    engine::SelfPropelled* movement = hero->movement();
    if (movement) movement->removeVelocityModifier(CHARGE_VELOCITY_MOD_ID);
    if (s.wantsToStop) {
        s.wantsToStop = false;
        if (movement) movement->stopMoving();
    } else {
        // Uses the angle of the latest move input, so a turn asked for during the dash takes
        // effect now.
        moveAt(*hero, s.lastMoveAngle);
    }
    hero->updated();
}

}  // namespace

void handleMoved(Entity& hero, double angleInDegrees) {
    State& s = state();
    s.lastMoveAngle = angleInDegrees;
    if (s.charging) {
        // The latest input wins: a stop followed by a move during the dash leaves the hero walking
        // when it ends.
        s.wantsToStop = false;
        return;
    }
    moveAt(hero, angleInDegrees);
}

void stop(Entity& hero) {
    State& s = state();
    if (s.charging) {
        s.wantsToStop = true;
        return;
    }
    if (engine::SelfPropelled* movement = hero.movement()) movement->stopMoving();
}

void handleCharged(Entity& hero) {
    State& s = state();
    if (s.charging || !s.chargeEnabled) return;
    if (auto* sound = services::SoundService::current()) sound->play(services::SoundService::CHARGE);
    engine::Effects::dustPuff({.x = hero.x, .y = hero.y});
    World::enableTemporaryContinousPhysics();
    // The dash follows the way the body faces, not lastMoveAngle; without a "base" rotatable or an
    // angle for it, 90 is used.
    const double angle = hero.bodies.rotatables.contains("base") ? hero.bodies.rotatables["base"].angle.value_or(90) : 90;

    s.charging = true;
    ++s.charge;
    // Must be read before startMoving below, since it asks whether the hero was moving before the
    // dash. One who stood still halts at its end unless a move comes in meanwhile.
    s.wantsToStop = !hero.hasState(Entity::MOVING);
    hero.state[entities::Player01Entity::CHARGING] = true;
    engine::SelfPropelled* movement = hero.movement();
    if (movement) movement->addVelocityModifier(CHARGE_VELOCITY_MOD_ID, CHARGE_VELOCITY_MOD);
    const utils::Geometry::Point direction = utils::Geometry::coordinatesFromDegrees(angle);
    if (movement) movement->startMoving(direction.x, direction.y, true);
    hero.setAngle("base", angle);
    // The cone is turned to the same angle so that its contacts lie in the direction of the dash.
    hero.setAngle("chargeCone", angle);

    // Shared with the end timer, whose callback is the only holder once this function returns; the
    // subscriptions therefore last until endCharge clears them or the timer itself is dropped.
    auto listeners = std::make_shared<std::vector<platform::Subscription>>();
    const engine::EntityHandle heroHandle = hero.handle();
    if (std::optional<platform::PhysicsBody> cone = chargeConeBody(hero)) {
        listeners->push_back(cone->onCollision(breakWhatTheConeTouches));
        listeners->push_back(cone->onCollision(
            [heroHandle](const platform::ContactEvent& event) { pushWhatTheConeTouches(heroHandle, event); }));
    }
    components::Scope& scope = World::scope();
    auto lifetime = std::make_shared<ChargeLifetime>();
    lifetime->charge = s.charge;
    // The scope's copy keeps the lifetime alive after this function; its number is set beforehand
    // because the destructor compares it.
    scope.keep(std::shared_ptr<const void>(lifetime));
    const std::uint64_t charge = s.charge;
    scope.performWithDelay(CHARGE_TIME, [heroHandle, charge, listeners](const platform::TimerEvent&) {
        endCharge(heroHandle, charge, listeners);
    });
}

void setChargeEnabled(bool enabled) { state().chargeEnabled = enabled; }

bool isCharging() { return state().charging; }
bool isChargeEnabled() { return state().chargeEnabled; }
double lastMoveAngle() { return state().lastMoveAngle; }
// Can stay above 0 for a moment after isCharging() turns false: an entity pushed 450 ms into a
// charge is erased at about 600 ms, while the charge ends at 500.
std::size_t pushedCount() { return state().entitiesBeingPushed.size(); }

}  // namespace PlayerMovement
