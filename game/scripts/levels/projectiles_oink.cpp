// The oink: a push of everything pushable in the firer's force cone that he can see. What it
// pushed it pushes again only after OINK_COOLDOWN_TICKS; a walker it pushes is carried by the
// push for a moment instead of steering against it.
//
// With a pressure switch or the Vegan-pushable object in the cone, the oink is first a command
// to the Vegans the firer senses and sees: the free one nearest to a switch that is up goes to
// stand on it; every Vegan not pushing yet goes to push the object. A command that is carried
// out takes the place of the push.
#include <cmath>
#include <numbers>

#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/hits.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/utils/geometry.h"
#include "scripts/enums.h"
#include "scripts/levels/projectiles_state.h"

namespace levels::Projectiles::detail {

namespace World = engine::World;
using engine::Entity;

namespace {

constexpr const char* FIRED_FORCE = entities::Player01Entity::FIRED_FORCE;

struct Direction {
    double x = 0, y = 0;
};

bool pushable(const Entity& entity, int tick) {
    return entity.oinkable && (!entity.lastOinked || *entity.lastOinked + OINK_COOLDOWN_TICKS < tick);
}

// The unit vector from the firer to the entity; along the firer's turret when they stand on one
// spot.
Direction pushDirection(const Entity& firer, const Entity& entity) {
    const double dx = entity.x - firer.x, dy = entity.y - firer.y;
    const double length = std::hypot(dx, dy);
    if (length > 0) return {dx / length, dy / length};
    auto turret = firer.bodies.rotatables.find("turret");
    const double angle = turret != firer.bodies.rotatables.end() && turret->second.angle ? *turret->second.angle : 0;
    return {std::cos(angle * std::numbers::pi / 180), std::sin(angle * std::numbers::pi / 180)};
}

void push(const Entity& firer, Entity& entity, double velocity, int tick) {
    const Direction v = pushDirection(firer, entity);
    if (engine::Sprite* sprite = World::getSprite(entity.worldIndex)) sprite->updateMainAngleUsingVelocity(v.x, v.y);
    entity.applyForce(velocity * v.x, velocity * v.y);
    entity.lastOinked = tick;
    entity.beforeOinked(v.x, v.y);
    if (engine::SelfPropelled* movement = entity.movement()) {
        movement->paralyze();
        entity.scheduleAction([movement] { movement->unparalyze(); }, OINK_PARALYSIS_TICKS);
    }
    entity.afterOinked(v.x, v.y);
}

namespace N = Enums::EntityName;

constexpr double SWITCH_GUARD_DISTANCE = 10;

bool isCommandTarget(const Entity& entity) { return entity.name == N::PRESSURE_SWITCH || entity.name == N::VEGAN_PUSHABLE_OBJECT; }

bool orderIsNot(Entity& entity, Enums::OrderType type) {
    const engine::Order* order = entity.getCurrentOrder();
    return !order || order->type != type;
}

// The Vegans the firer senses and sees.
std::vector<Entity*> commandableVegans(Entity& firer) {
    std::vector<Entity*> vegans;
    for (const entities::Touch& touch :
         entities::touchesOf(firer, std::string(Enums::CollisionGroups::SENSING_RADIUS), {.requireVisibility = true}))
        if (Entity* entity = World::resolve(touch.entity); entity && entity->name == N::MOB_02) vegans.push_back(entity);
    return vegans;
}

// The nearest Vegan not guarding a switch already; the first found wins a tie.
Entity* chooseSwitchVegan(const std::vector<Entity*>& vegans, const Entity& plate) {
    Entity* chosen = nullptr;
    double nearest = 0;
    for (Entity* vegan : vegans) {
        if (!orderIsNot(*vegan, Enums::OrderType::GUARD)) continue;
        const double d = utils::Geometry::distance(vegan->x, vegan->y, plate.x, plate.y);
        if (!chosen || d < nearest) {
            chosen = vegan;
            nearest = d;
        }
    }
    return chosen;
}

bool fireGoPressSwitch(Entity& firer, const entities::PressureSwitchEntity& plate) {
    if (plate.isDown()) return false;
    Entity* vegan = chooseSwitchVegan(commandableVegans(firer), plate);
    if (!vegan) return false;
    engine::Order guard;
    guard.type = Enums::OrderType::GUARD;
    guard.target = plate.handle();
    guard.distance = SWITCH_GUARD_DISTANCE;
    // Once pushed off, it does not walk back by itself.
    guard.autoReturn = false;
    guard.cancelWhenUnreachable = true;
    vegan->setOrder(std::move(guard));
    return true;
}

// Done even when every Vegan already pushes: the oink is spent on the command.
bool fireGoPushObject(Entity& firer, const Entity& object) {
    const std::vector<Entity*> vegans = commandableVegans(firer);
    if (vegans.empty()) return false;
    for (Entity* vegan : vegans) {
        if (!orderIsNot(*vegan, Enums::OrderType::PUSH)) continue;
        engine::Order push;
        push.type = Enums::OrderType::PUSH;
        push.target = object.handle();
        vegan->setOrder(std::move(push));
    }
    return true;
}

bool fireCommand(Entity& firer, const Entity& target) {
    if (const auto* plate = dynamic_cast<const entities::PressureSwitchEntity*>(&target)) return fireGoPressSwitch(firer, *plate);
    if (target.name == N::VEGAN_PUSHABLE_OBJECT) return fireGoPushObject(firer, target);
    return false;
}

}  // namespace

void fireForce(Entity& firer, const ForceParams& force) {
    const double velocity = force.velocity.value_or(DEFAULT_OINK_VELOCITY);
    playSound(force.soundId, force.soundIds);
    firer.state[FIRED_FORCE] = true;
    firer.updated();
    firer.scheduleAction(
        [&firer] {
            firer.state[FIRED_FORCE] = false;
            firer.updated();
        },
        FIRED_FORCE_TICKS);

    const int tick = World::getCurrentTick();
    std::vector<engine::EntityHandle> pushList;
    engine::EntityHandle commandTarget;
    for (const entities::Touch& touch : entities::touchesOf(firer, std::string(Enums::CollisionGroups::CONE),
                                                            {.name = std::string(Enums::ConeTypes::FORCE), .requireVisibility = true})) {
        const Entity* entity = World::resolve(touch.entity);
        if (!entity) continue;
        if (isCommandTarget(*entity)) commandTarget = touch.entity;
        if (pushable(*entity, tick)) pushList.push_back(touch.entity);
    }
    if (const Entity* target = World::resolve(commandTarget); target && fireCommand(firer, *target)) return;
    for (const engine::EntityHandle& handle : pushList)
        if (Entity* entity = World::resolve(handle)) push(firer, *entity, velocity, tick);
}

}  // namespace levels::Projectiles::detail
